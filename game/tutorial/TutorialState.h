#pragma once
// The tutorial's part of the game state (owned by GameState, reached through TutorialManager).
#include "game/persistence/TutorialManagerSaveData.h"
#include "game/tutorial/TutorialManager.h"

struct TutorialState {
    TutorialManagerSaveData done;
    TutorialDialogueKeys keys;
};
