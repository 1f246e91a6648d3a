#pragma once
// "Menu - Main" until the menus are built: the game's title, a button on to the map, and the
// guard that sends a process that did not boot back to the loading scene.
#include "engine/core/Scene.h"

void BuildMainMenuScene(engine::Scene& scene);
