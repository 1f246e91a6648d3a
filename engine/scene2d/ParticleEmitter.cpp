/*
 * Runs a particle effect in time steps. Play() restarts the cycle with a burst, and Simulate()
 * ages, moves and removes particles before it emits new ones, so a newborn is first moved in the
 * following step.
 */
#include "engine/scene2d/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleEmitter::Awake() {
    if (playOnAwake) Play();
}

void ParticleEmitter::Play() {
    _playing = true;
    _cycleTime = 0;
    _emitCarry = 0;
    Emit(burstCount);
}

void ParticleEmitter::Stop() { _playing = false; }

void ParticleEmitter::Clear() { _particles.clear(); }

void ParticleEmitter::Emit(int count) {
    const Vec3 origin = transform().position();
    // Births beyond maxParticles are dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        const float angle = Random::Range(0.0f, 2.0f * Mathf::PI);
        Particle p;
        p.position = origin.xy();
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        _particles.push_back(p);
    }
}

void ParticleEmitter::Simulate(float dt) {
    for (Particle& p : _particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // Tested only after the particles have moved, so those alive at Stop() still finish their
    // lives.
    if (!_playing) return;
    _cycleTime += dt;
    // The fraction is carried over: at 10 per second and steps of 0.25, the first step emits 2 and
    // keeps 0.5, and the next emits 3.
    _emitCarry += emissionRate * dt;
    const int n = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(n);
    Emit(n);
    if (_cycleTime >= duration) {
        if (loop) {
            // Subtracting keeps the overshoot, so 1.1 with a duration of 1 starts the next cycle
            // at 0.1.
            _cycleTime -= duration;
            Emit(burstCount);
        } else {
            _playing = false;
        }
    }
}

void ParticleEmitter::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleEmitter::DumpState(nlohmann::json& out) const {
    out["isPlaying"] = _playing;
    out["particleCount"] = particleCount();
}

}  // namespace engine
