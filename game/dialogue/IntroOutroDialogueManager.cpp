/*
 * Gives the intro and outro box its own class-wide state and current instance, reached through
 * static functions. The state lives in this file's unnamed namespace, so its queue, flags and
 * callback stay apart from those of the game's other dialogue box, and a line queued here does not
 * show up there.
 */
#include "game/dialogue/IntroOutroDialogueManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

struct State {
    DialogueState dialogue;  // the lines and flags of whichever box of this kind is on screen
    engine::Ref<IntroOutroDialogueManager> instance;
};

State& S() {
    static State state;
    return state;
}

const engine::ResetHandler kReset([] { IntroOutroDialogueManager::ResetStatics(); });

}  // namespace

IntroOutroDialogueManager* IntroOutroDialogueManager::Instance() { return S().instance.Get(); }
bool IntroOutroDialogueManager::HasInstance() { return static_cast<bool>(S().instance); }
bool IntroOutroDialogueManager::IsShowingDialogue() { return S().dialogue._isShowingDialogue; }
bool IntroOutroDialogueManager::IsRunning() { return S().dialogue._isOpen; }
bool IntroOutroDialogueManager::HoldsTime() { return S().dialogue._holdsTime; }
DialogueState& IntroOutroDialogueManager::State() const { return S().dialogue; }

// The first box to wake keeps the place; a later one destroys its whole game object, not just the
// component.
void IntroOutroDialogueManager::Awake() {
    if (S().instance && S().instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    S().instance = this;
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
    S().dialogue._currentDialogue.clear();
    S().dialogue._isShowingDialogue = false;
}

// Empties the dialogue and drops a stored callback without calling it; the instance reference is
// left alone.
void IntroOutroDialogueManager::ResetStatics() { S().dialogue.Clear(); }
