#pragma once
// Every scene of the game, in build order. The loading scene is build index 0: the program loads
// it first, and a scene entered any other way sends the player back to it.
// The names themselves live in game/flow/SceneNames.h.
#include "game/flow/SceneNames.h"

class SceneCatalog {
public:

    // Registers the scenes with the SceneManager in build order. Call once after Engine::Init.
    static void RegisterScenes();
};
