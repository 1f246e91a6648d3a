#pragma once
// Frame time. Advanced by Engine::RunFrame; one frame's step is clamped to maximumDeltaTime.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeSinceStartup();
    static std::int64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // Frame loop only.
    static void Advance(double unscaledDt);
    static void Reset();
};

}  // namespace engine
