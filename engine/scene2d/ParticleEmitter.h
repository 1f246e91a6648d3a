#pragma once
// A small particle effect: particles born in bursts or at a rate, moving in a straight line and
// fading over their lifetime. The renderer draws particles() with the emitter's sprite and sorting.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleEmitter : public Component {
public:
    struct Particle {
        Vec2 position;  // world units
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.2f;
    };

    SpriteRef sprite;
    Color startColor = Color::White();
    bool playOnAwake = true;
    bool loop = false;
    float duration = 1.0f;        // seconds of emission per cycle
    float emissionRate = 0.0f;    // particles per second while emitting
    int burstCount = 10;          // particles emitted when a cycle starts
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    int maxParticles = 200;
    bool useUnscaledTime = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void DumpState(nlohmann::json& out) const override;

    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    void Clear();
    void Emit(int count);
    // Advances the simulation (the frame loop calls it from Update).
    void Simulate(float dt);

    bool isPlaying() const { return _playing; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<Particle> _particles;
    bool _playing = false;
    float _cycleTime = 0;
    float _emitCarry = 0;
};

}  // namespace engine
