#pragma once
// The tutorial's part of the game state (owned by GameState, reached through TutorialManager).
#include "game/persistence/TutorialManagerSaveData.h"
#include "game/tutorial/TutorialManager.h"

struct TutorialState {
    // The current game state's part (GameState::Current()), defined with GameState.
    static TutorialState& Current();

    TutorialManagerSaveData done;
    TutorialDialogueKeys keys;
};
