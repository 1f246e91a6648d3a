#include "game/flow/PauseMenuManager.h"

// Until the menu is built there is nothing to show.
void PauseMenuManager::Open() {}
void PauseMenuManager::Close() {}
bool PauseMenuManager::IsOpened() { return false; }
