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
    static bool IsShowingDialogue();
    static bool IsRunning();
    // A dialogue started with shouldPause is on: the game's time must stay stopped.
    static bool HoldsTime();
    static void Initialize();
    static IntroOutroDialogueManager* Instance();
    static bool HasInstance();
    static void ResetStatics();


protected:
    DialogueState& State() const override;
    bool LogsStart() const override { return false; }
    void Awake() override;
};
