#pragma once
// The loading scene (build index 0): the localisation manager, the process-wide picture, colour
// and price holders and audio managers, the loading screen with its progress bar, and the start
// object that boots the game.
#include "engine/core/Scene.h"

void BuildLoadingScene(engine::Scene& scene);
