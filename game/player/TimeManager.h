#pragma once
// Owner of the game's global time scale: dialogues, tutorials and the pause menu stop it, the
// fight speed buttons change it. TimeSpeed remembers the chosen speed while time is stopped.
#include <vector>

#include "game/core/SingletonMultiScene.h"
#include "game/player/EGameSpeedName.h"

struct gameSpeed {
    EGameSpeedName Name = EGameSpeedName::Normal;
    float Speed = 1.0f;
};

class TimeManager : public SingletonMultiScene<TimeManager> {
public:
    // The speed table a scene's TimeManager starts with (the scene may replace it).
    static std::vector<gameSpeed> DefaultGameSpeeds();

    // Global time scale to 0; TimeSpeed is kept.
    static void StopTime();
    // Global time scale back to TimeSpeed.
    static void ResetTime();
    // The first table entry with that name becomes TimeSpeed and the time scale; a name missing
    // from the table stops time (speed 0).
    static void ChangeTimeSpeed(EGameSpeedName speedName);
    // The first entry whose speed equals TimeSpeed exactly; Normal when none does.
    static EGameSpeedName GetCurrentSpeedName();

    static float TimeSpeed();
    // Back to a fresh process (Engine::Init in tests).
    static void ResetStatics();

    // The table of this instance (set in the scene).
    std::vector<gameSpeed> _gameSpeeds = DefaultGameSpeeds();


private:
    // The table of the live instance, or the default table when none exists.
    static const std::vector<gameSpeed>& Speeds();
};
