#include "game/player/TimeManager.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {
float& TimeSpeedValue() {
    static float speed = 1.0f;
    return speed;
}

// Whether time was stopped because the window went away (and so is ours to start again).
bool& StoppedForFocus() {
    static bool stopped = false;
    return stopped;
}

// The window hidden or out of focus stops time as the pause menu does; coming back restarts it,
// unless something else (a dialogue, the pause menu) stopped it in the meantime or before.
void OnFocusChanged(bool focused) {
    if (!focused) {
        if (engine::Time::timeScale() == 0.0f) return;
        TimeManager::StopTime();
        StoppedForFocus() = true;
        return;
    }
    if (!StoppedForFocus()) return;
    StoppedForFocus() = false;
    if (engine::Time::timeScale() == 0.0f) TimeManager::ResetTime();
}

const bool kResetRegistered = [] {
    engine::Engine::AddResetHandler([] {
        TimeManager::ResetStatics();
        StoppedForFocus() = false;
        engine::Application::focusChanged().Add(OnFocusChanged);
    });
    return true;
}();
}  // namespace

std::vector<gameSpeed> TimeManager::DefaultGameSpeeds() {
    return {{EGameSpeedName::Paused, 0.0f},
            {EGameSpeedName::Normal, 1.0f},
            {EGameSpeedName::Fast, 2.0f},
            {EGameSpeedName::VeryFast, 3.0f}};
}

const std::vector<gameSpeed>& TimeManager::Speeds() {
    static const std::vector<gameSpeed> defaults = DefaultGameSpeeds();
    if (const TimeManager* manager = Instance()) return manager->_gameSpeeds;
    return defaults;
}

void TimeManager::StopTime() { engine::Time::SetTimeScale(0.0f); }

void TimeManager::ResetTime() { engine::Time::SetTimeScale(TimeSpeedValue()); }

void TimeManager::ChangeTimeSpeed(EGameSpeedName speedName) {
    float speed = 0.0f;
    for (const gameSpeed& entry : Speeds()) {
        if (entry.Name == speedName) {
            speed = entry.Speed;
            break;
        }
    }
    TimeSpeedValue() = speed;
    engine::Time::SetTimeScale(speed);
}

EGameSpeedName TimeManager::GetCurrentSpeedName() {
    for (const gameSpeed& entry : Speeds())
        if (entry.Speed == TimeSpeedValue()) return entry.Name;
    return EGameSpeedName::Normal;
}

float TimeManager::TimeSpeed() { return TimeSpeedValue(); }

void TimeManager::ResetStatics() { TimeSpeedValue() = 1.0f; }
