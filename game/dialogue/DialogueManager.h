#pragma once
// The dialogue box: a portrait, a name and a line typed out letter by letter. A click completes
// the line, the next click shows the next one; after the last line the box closes and the
// caller's callback runs once.
#include <functional>
#include <vector>

#include "game/config/IDialogue.h"
#include "game/core/Singleton.h"

using DialogueCompletedCallback = std::function<void()>;

class DialogueManager : public Singleton<DialogueManager> {
public:
    static void StartDialogue(const std::vector<IDialogue>* dialogue, DialogueCompletedCallback callback,
                              bool shouldDelay = false, bool shouldPause = false);
    static bool IsShowingDialogue();
    static void Initialize();

    const char* TypeName() const override { return "DialogueManager"; }
};
