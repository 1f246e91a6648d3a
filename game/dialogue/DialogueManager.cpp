/*
 * Keeps one dialogue state and one current box for the whole class, and lets callers start or
 * query a dialogue through static functions without holding the box. The box reaches the same
 * state through State(), so the queries and the typing code see the same flags.
 */
#include "game/dialogue/DialogueManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

struct State {
    DialogueState dialogue;  // the lines and flags of whichever box of this kind is on screen
    engine::Ref<DialogueManager> instance;
};

State& S() {
    // Built on first use, so it does not depend on the order in which static objects are set up.
    static State state;
    return state;
}

const engine::ResetHandler kReset([] { DialogueManager::ResetStatics(); });

}  // namespace

DialogueManager* DialogueManager::Instance() { return S().instance.Get(); }
bool DialogueManager::HasInstance() { return static_cast<bool>(S().instance); }
bool DialogueManager::IsShowingDialogue() { return S().dialogue._isShowingDialogue; }
bool DialogueManager::IsRunning() { return S().dialogue._isOpen; }
bool DialogueManager::HoldsTime() { return S().dialogue._holdsTime; }
DialogueState& DialogueManager::State() const { return S().dialogue; }

void DialogueManager::Awake() {
    if (S().instance && S().instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    S().instance = this;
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

// Drops the waiting lines and the showing flag; the open flag, the time hold and the stored
// callback stay.
void DialogueManager::Initialize() {
    S().dialogue._currentDialogue.clear();
    S().dialogue._isShowingDialogue = false;
}

void DialogueManager::ResetStatics() { S().dialogue.Clear(); }
