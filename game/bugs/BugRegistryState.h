#pragma once
// The bug registry's part of the game state (owned by GameState, reached through BugsManager):
// the species discovered and the shiny counter.
#include <string>
#include <vector>

struct BugRegistryState {
    std::vector<std::string> bugsDiscovered;
    int nextShiny = 0;
};
