#pragma once
// The painted backdrops of the story scenes, made of the kit's round pieces: the intro's summer
// meadow (far hills, clouds, flowers in the grass) and the outro's night over the same meadow
// (stars, dark hills, a moon with its glow). Nothing here takes the pointer.
#include "engine/core/Transform.h"

namespace StoryScenery {

// Hills along the horizon at `horizonY` (canvas units from the centre), the grass below it with
// flowers dotted in it, clouds high in the sky.
void SummerMeadow(engine::Transform& parent, float horizonY);
// Stars over the sky above `horizonY`, the moon at `moon`, dark hills and the grass below.
void SummerNight(engine::Transform& parent, float horizonY, engine::Vec2 moon);

}  // namespace StoryScenery
