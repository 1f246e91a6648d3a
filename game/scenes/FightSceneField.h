#pragma once
// The field the fight is pushed on, drawn in the world behind the bugs: sky, clouds, far hills,
// the meadow with its trodden path, the two edge flags a team must not be pushed past, grass and
// flowers in front; and the stormy sky shown only in boss fights.
#include "engine/core/GameObject.h"

namespace FightSceneField {

// Builds the field under `arena` (the object on the fight line) for an arena of `radius` world
// units per side. Returns the boss sky, which starts hidden.
engine::GameObject* Build(engine::Transform& arena, float radius);

}  // namespace FightSceneField
