#pragma once
// The fight's one-off effects as their templates build them: each plays a short clip and removes
// itself at its end. Kick and wind effects carry their sizing components (KickFX, WindFX).
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"

class FightFXTemplates {
public:
    static engine::GameObject* Kick(engine::Transform* parent);
    static engine::GameObject* Wind(engine::Transform* parent);
    // A burst of one colour: the buff, debuff, special-buff, special and add-card flashes.
    static engine::Prefab Flash(const char* name, engine::Color colour);

    // How long every effect stays before it removes itself.
    static constexpr float kLifetime = 0.6f;
};
