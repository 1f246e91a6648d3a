#include "game/dialogue/DialogueManager.h"

// Until the box is built a dialogue completes at once.
void DialogueManager::StartDialogue(const std::vector<IDialogue>*, DialogueCompletedCallback callback, bool, bool) {
    if (callback) callback();
}
bool DialogueManager::IsShowingDialogue() { return false; }
void DialogueManager::Initialize() {}
