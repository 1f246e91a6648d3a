#pragma once
// "Game - Capture": a visit to the current destination. The backdrop with its spots and the
// searches left; the catch view with the bug, the player's figure, the net, the timing bar, the
// catch and honey buttons, the miss prompt and the catch show; the show of the visit's catches
// with the bug panel; the leave and pause buttons; the game's overlays on top.
#include "engine/core/Scene.h"
#include "game/economy/EDestinationName.h"

class CaptureScene;

namespace engine {
class Transform;
}

namespace CaptureSceneBuilder {
void Build(engine::Scene& scene);
// A destination's backdrop with its spots, under `parent` (what the destination's template holds).
::CaptureScene* BuildBackdrop(EDestinationName destination, engine::Transform* parent);
}  // namespace CaptureSceneBuilder
