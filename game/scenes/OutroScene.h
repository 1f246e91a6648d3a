#pragma once
// "Menu - Outro": the meadow at dusk, the two ending dialogues, the credits and the rising
// light bugs, and the button back to the map.
#include "engine/core/Scene.h"

void BuildOutroScene(engine::Scene& scene);
