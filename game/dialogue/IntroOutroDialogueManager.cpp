#include "game/dialogue/IntroOutroDialogueManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
const engine::ResetHandler kReset([] { IntroOutroDialogueManager::ResetStatics(); });
}  // namespace

void IntroOutroDialogueManager::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    _instance = this;
}

void IntroOutroDialogueManager::StartDialogue(const std::vector<IDialogue>* dialogue, DialogueCompletedCallback callback,
                                    bool shouldDelay, bool shouldPause) {
    if (IntroOutroDialogueManager* box = Instance()) {
        box->Start(dialogue, std::move(callback), shouldDelay, shouldPause);
        return;
    }
    // No box in this scene: nothing to show, the caller goes on.
    if (callback) callback();
}

void IntroOutroDialogueManager::Initialize() {
    _state._currentDialogue.clear();
    _state._isShowingDialogue = false;
}

void IntroOutroDialogueManager::ResetStatics() { _state.Clear(); }
