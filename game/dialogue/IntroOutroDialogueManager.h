#pragma once
// The dialogue box of the intro and the outro: the same box as the game's, typing sixty letters a
// second and logging nothing at start.
#include <vector>

#include "game/dialogue/DialogueBox.h"

class IntroOutroDialogueManager : public DialogueBox {
public:
    IntroOutroDialogueManager() { _textSpeed = 60; }

    static void StartDialogue(const std::vector<IDialogue>* dialogue, DialogueCompletedCallback callback,
                              bool shouldDelay = false, bool shouldPause = false);
    static bool IsShowingDialogue() { return _state._isShowingDialogue; }
    static bool IsRunning() { return _state._isOpen; }
    // A dialogue started with shouldPause is on: the game's time must stay stopped.
    static bool HoldsTime() { return _state._holdsTime; }
    static void Initialize();
    static IntroOutroDialogueManager* Instance() { return _instance.Get(); }
    static bool HasInstance() { return static_cast<bool>(_instance); }
    static void ResetStatics();


protected:
    DialogueState& State() const override { return _state; }
    bool LogsStart() const override { return false; }
    void Awake() override;

private:
    static inline DialogueState _state;
    static inline engine::Ref<IntroOutroDialogueManager> _instance;
};
