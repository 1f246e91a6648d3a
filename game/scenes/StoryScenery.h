#pragma once
// The painted backdrops of the title and story scenes, made of the kit's round pieces: the summer
// meadow of the main menu and the intro (far hills, clouds, flowers in the grass) and the outro's
// night over the same meadow (stars, dark hills, a moon with its glow). Nothing here takes the
// pointer.
#include <vector>

#include "engine/core/Transform.h"

namespace StoryScenery {

// A summer meadow: hills along the horizon at `horizonY` (canvas units from the centre), the grass
// below it, clouds at the given places (x, y and a scale), and flowers dotted in the grass when
// `flowers` is set.
struct Meadow {
    float horizonY = 0;
    std::vector<engine::Vec3> clouds;
    bool flowers = true;
};
void SummerMeadow(engine::Transform& parent, const Meadow& meadow);
// Stars over the sky above `horizonY`, the moon at `moon`, dark hills and the grass below.
void SummerNight(engine::Transform& parent, float horizonY, engine::Vec2 moon);

}  // namespace StoryScenery
