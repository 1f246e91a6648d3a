#pragma once
// "Menu - Intro": the meadow at the start of August, the intro dialogue, a skip button.
#include "engine/core/Scene.h"

void BuildIntroScene(engine::Scene& scene);
