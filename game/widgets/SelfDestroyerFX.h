#pragma once
// Removes a one-off particle effect once its particles have all died.
// The fight's effects are painted pictures that destroy themselves (SelfDestroyer), so nothing
// adds this one yet; it is kept for a particle effect that plays once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene2d/ParticleEmitter.h"

class SelfDestroyerFX : public engine::Component {
public:
    engine::Ref<engine::ParticleEmitter> _particleSystem;  // null: the one on this object


protected:
    void Update() override;
};
