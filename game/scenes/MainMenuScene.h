#pragma once
// "Menu - Main": the game's title, the main panel (Continue, Settings, Credits, Quit), the loading
// bar that carries on by itself, the settings and credits panels, the demo-import panel, the
// notice about a damaged save, and the guard that sends a process that did not boot back to the
// loading scene.
#include "engine/core/Scene.h"

void BuildMainMenuScene(engine::Scene& scene);
