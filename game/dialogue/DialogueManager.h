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
    static bool IsShowingDialogue() { return _state._isShowingDialogue; }
    // A dialogue is under way (from its start to the end of the box's closing).
    static bool IsRunning() { return _state._isOpen; }
    // A dialogue started with shouldPause is on: the game's time must stay stopped.
    static bool HoldsTime() { return _state._holdsTime; }
    static void Initialize();
    static DialogueManager* Instance() { return _instance.Get(); }
    static bool HasInstance() { return static_cast<bool>(_instance); }
    static void ResetStatics();


protected:
    DialogueState& State() const override { return _state; }
    void Awake() override;

private:
    static inline DialogueState _state;
    static inline engine::Ref<DialogueManager> _instance;
};
