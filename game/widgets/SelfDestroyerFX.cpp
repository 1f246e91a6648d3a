/*
 * Destroys its own object on the first update that finds its play-on-awake emitter no longer
 * alive.
 */
#include "game/widgets/SelfDestroyerFX.h"

#include "engine/core/GameObject.h"

void SelfDestroyerFX::Update() {
    if (!_particleSystem) _particleSystem = GetComponent<engine::ParticleEmitter>();
    if (_particleSystem && _particleSystem->playOnAwake && !_particleSystem->IsAlive()) engine::Destroy(&gameObject());
}
