#pragma once
// The autoplay bot's capture: the road from the map to a destination (the same calls the map's Go
// button makes: spend the tickets, make the destination current, load the capture through the
// transition), and a player in the capture scene who searches the spots, plays the timing bar
// with a skill (the chance that a press lands inside the zone it aims at), gives up after a miss
// (the bot watches no videos), passes the catch show and keeps every bug of the visit.
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/economy/EDestinationName.h"

class CaptureBot : public engine::Component {
public:
    // The chance that a press of the bot lands inside the zone it aims at.
    float skill = 0.75f;
    // Real seconds between the bot's taps outside the bar.
    float actionDelay = 0.4f;

    // As the map's Go button: false (nothing spent) when a load is under way or the destination
    // cannot be entered.
    static bool GoToCapture(EDestinationName destination);

    int Caught() const { return _caught; }
    int Missed() const { return _missed; }

    void DumpState(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    // Whether the next bug's presses land inside; the planned outcomes (a test's setting) first.
    bool NextBugGood();
    bool PressGood();
    static std::mt19937& Generator();
    void PlayBar();
    bool Click(const std::string& path);
    static engine::GameObject* FindActive(const std::string& path);

    std::vector<bool> _plan;  // per bug: true = every press inside, false = the first press misses
    float _wait = 0;
    float _aimTime = 0;
    bool _bugStarted = false;
    bool _pressGood = true;
    bool _planned = false, _plannedGood = true;
    int _presses = 0;
    int _caught = 0;
    int _missed = 0;
};
