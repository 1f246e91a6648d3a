#include "game/player/TimeManager.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {

struct State {
    float timeSpeed = 1.0f;
    // Whether time was stopped because the window went away (and so is ours to start again).
    bool stoppedForFocus = false;
};

State& S() {
    static State state;
    return state;
}

const std::vector<gameSpeed> kDefaultSpeeds = TimeManager::DefaultGameSpeeds();

// The window hidden or out of focus stops time as the pause menu does; coming back restarts it,
// unless something else (a dialogue, the pause menu) stopped it in the meantime or before.
void OnFocusChanged(bool focused) {
    if (!focused) {
        if (engine::Time::timeScale() == 0.0f) return;
        TimeManager::StopTime();
        S().stoppedForFocus = true;
        return;
    }
    if (!S().stoppedForFocus) return;
    S().stoppedForFocus = false;
    if (engine::Time::timeScale() == 0.0f) TimeManager::ResetTime();
}

const engine::ResetHandler kReset([] {
    TimeManager::ResetStatics();
    S().stoppedForFocus = false;
    engine::Application::focusChanged().Add(OnFocusChanged);
});

}  // namespace

std::vector<gameSpeed> TimeManager::DefaultGameSpeeds() {
    return {{EGameSpeedName::Paused, 0.0f},
            {EGameSpeedName::Normal, 1.0f},
            {EGameSpeedName::Fast, 2.0f},
            {EGameSpeedName::VeryFast, 3.0f}};
}

const std::vector<gameSpeed>& TimeManager::Speeds() {
    return Read([](const auto& self) -> const auto& { return self._gameSpeeds; }, kDefaultSpeeds);
}

void TimeManager::StopTime() { engine::Time::SetTimeScale(0.0f); }

void TimeManager::ResetTime() { engine::Time::SetTimeScale(S().timeSpeed); }

void TimeManager::ChangeTimeSpeed(EGameSpeedName speedName) {
    float speed = 0.0f;
    for (const gameSpeed& entry : Speeds()) {
        if (entry.Name == speedName) {
            speed = entry.Speed;
            break;
        }
    }
    S().timeSpeed = speed;
    engine::Time::SetTimeScale(speed);
}

EGameSpeedName TimeManager::GetCurrentSpeedName() {
    for (const gameSpeed& entry : Speeds())
        if (entry.Speed == S().timeSpeed) return entry.Name;
    return EGameSpeedName::Normal;
}

float TimeManager::TimeSpeed() { return S().timeSpeed; }

void TimeManager::ResetStatics() { S().timeSpeed = 1.0f; }
