#pragma once
// The dialogue box used everywhere in the game: tutorials, the fight's set-up and end, the
// outro's second dialogue. Types ten letters a second and logs each start.
#include <vector>

#include "game/dialogue/DialogueBox.h"

class DialogueManager : public DialogueBox {
public:
    DialogueManager() { _textSpeed = 10; }

    // Without a box in the scene the callback runs at once.
    static void StartDialogue(const std::vector<IDialogue>* dialogue, DialogueCompletedCallback callback,
                              bool shouldDelay = false, bool shouldPause = false);
    static bool IsShowingDialogue();
    // A dialogue is under way (from its start to the end of the box's closing).
    static bool IsRunning();
    // A dialogue started with shouldPause is on: the game's time must stay stopped.
    static bool HoldsTime();
    static void Initialize();
    static DialogueManager* Instance();
    static bool HasInstance();
    static void ResetStatics();


protected:
    DialogueState& State() const override;
    void Awake() override;
};
