#pragma once
// Runs a fight simulation from its start to its end (or a time limit) on fixed steps, with a
// player deciding inside each step. No scene and no engine objects are involved.
#include <functional>
#include <vector>

#include "game/fight/sim/FightSim.h"

namespace FightRunner {

inline constexpr float kStep = 1.0f / 60.0f;

struct Result {
    bool finished = false;  // false when the time limit ran out first
    bool won = false;
    float fightTime = 0;    // the fight's own clock at the end
    int steps = 0;
};

// Starts `sim` and steps it until it ends or `maxSeconds` of steps have run. `player` decides in
// each step (may be empty); `events`, when given, receives each step's events as they are drained.
Result Run(FightSim& sim, float maxSeconds, const std::function<void(FightSim&)>& player,
           const std::function<void(const std::vector<FightEvent>&)>& events = {}, float dt = kStep);

}  // namespace FightRunner
