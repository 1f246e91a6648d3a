#pragma once
// The bug registry's part of the game state (owned by GameState, reached through BugsManager):
// the species discovered and the shiny counter.
#include <string>
#include <vector>

struct BugRegistryState {
    // The current game state's part (GameState::Current()), defined with GameState.
    static BugRegistryState& Current();

    std::vector<std::string> bugsDiscovered;
    int nextShiny = 0;
};
