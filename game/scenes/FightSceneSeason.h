#pragma once
// The season fight's part of the fight scene: its start and end manager, the win dialog with the
// stars earned and the lose dialog with its retry. Built in every fight scene; it acts only in a
// season fight.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace FightSceneSeason {

// Builds the dialogs on `canvas`; the start banners are the scene's. Returns the season start
// and end manager, the fight's season end screen.
engine::Component* Build(engine::Transform& canvas, engine::GameObject* ready, engine::GameObject* go);

}  // namespace FightSceneSeason
