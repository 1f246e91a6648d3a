#pragma once
// The small moments of a reward: a burst of light that grows and fades behind what was won, and a
// pop that swells a label and lets it settle. Both run on the unscaled clock (a reward may come
// while the game's time stands still) and clean up after themselves.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace RewardFX {

// A star burst of `colour` at `centre` under `parent`, drawn first (behind its siblings); it grows
// from a third of `size` to its full size and fades out, then goes.
void Burst(engine::Transform& parent, engine::Vec2 centre, float size, engine::Color colour);
// Swells `target` (a thing at its natural size, scale 1) to `scale` and back.
void Pop(engine::Transform& target, float scale = 1.25f);

// `count` pictures of `sprite` fly from `from` to `to` one after another, drawn over the screen
// of `to` and never catching a click; each plays the coin sound and pops `to` as it lands, then
// goes.
void Fly(engine::Transform& from, engine::Transform& to, engine::SpriteRef sprite, int count = 5);

inline constexpr float kBurstTime = 0.6f;
inline constexpr float kPopTime = 0.3f;
inline constexpr float kFlyTime = 0.45f;
inline constexpr float kFlyGap = 0.07f;  // between two pictures' starts


}  // namespace RewardFX
