/*
 * Keeps one shared set of clocks and serves it through static getters. Advance moves all the
 * clocks by one frame, so reads between two Advance calls agree; the setters change only the
 * scale, the step limit and the target rate, and Reset restores the defaults.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct TimeState {
    double time = 0, unscaledTime = 0, realtime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
};
TimeState& S() {
    static TimeState s;
    return s;
}
}  // namespace

float Time::deltaTime() { return S().deltaTime; }
float Time::unscaledDeltaTime() { return S().unscaledDeltaTime; }
float Time::timeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) { S().timeScale = std::max(0.0f, scale); }
float Time::time() { return static_cast<float>(S().time); }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
double Time::timeAsDouble() { return S().time; }
double Time::unscaledTimeAsDouble() { return S().unscaledTime; }
double Time::realtimeSinceStartup() { return S().realtime; }
std::int64_t Time::frameCount() { return S().frameCount; }
int Time::targetFrameRate() { return S().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
float Time::maximumDeltaTime() { return S().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { S().maximumDeltaTime = std::max(0.0001f, seconds); }

void Time::Advance(double unscaledDt) {
    TimeState& s = S();
    if (!(unscaledDt >= 0)) unscaledDt = 0;  // also catches NaN
    ++s.frameCount;
    s.realtime += unscaledDt;
    // Realtime above takes the full step, the other clocks the clamped one: with the default 1/3
    // limit and scale 2, a 0.5 s frame adds 0.5 to realtime, about 0.333 to unscaledTime and 0.667
    // to time.
    const double step = std::min(unscaledDt, static_cast<double>(s.maximumDeltaTime));
    s.unscaledDeltaTime = static_cast<float>(step);
    s.deltaTime = static_cast<float>(step * s.timeScale);
    s.unscaledTime += step;
    s.time += step * s.timeScale;
}

void Time::Reset() { S() = TimeState{}; }

}  // namespace engine
