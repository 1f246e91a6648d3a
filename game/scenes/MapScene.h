#pragma once
// "Game - Map": the table with its screens (map, collection, terrarium, fight setups, shop), the
// HUD over it, the piggy-bank, daily-reward and host reward panels, and the game's overlays.
#include "engine/core/Scene.h"

void BuildMapScene(engine::Scene& scene);
