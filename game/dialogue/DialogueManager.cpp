#include "game/dialogue/DialogueManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
const engine::ResetHandler kReset([] { DialogueManager::ResetStatics(); });
}  // namespace

void DialogueManager::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    _instance = this;
}

void DialogueManager::StartDialogue(const std::vector<IDialogue>* dialogue, DialogueCompletedCallback callback,
                                    bool shouldDelay, bool shouldPause) {
    if (DialogueManager* box = Instance()) {
        box->Start(dialogue, std::move(callback), shouldDelay, shouldPause);
        return;
    }
    // No box in this scene: nothing to show, the caller goes on.
    if (callback) callback();
}

void DialogueManager::Initialize() {
    _state._currentDialogue.clear();
    _state._isShowingDialogue = false;
}

void DialogueManager::ResetStatics() { _state.Clear(); }
