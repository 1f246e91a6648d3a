#pragma once
// What every game scene (map, capture, fight) places above its own screens: the pause menu
// (Escape and the pause buttons open it), the dialogue box, the floating tips and the guide
// overlay. Call it last in a scene builder, with the scene's screen canvas.
#include "engine/core/Transform.h"

void BuildGameOverlays(engine::Transform& canvas);
