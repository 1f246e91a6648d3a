/*
 * Drives one simulation to its end or its step limit, emptying its event list after each step so
 * that events do not pile up.
 */
#include "game/fight/sim/FightRunner.h"

FightRunner::Result FightRunner::Run(FightSim& sim, float maxSeconds, const std::function<void(FightSim&)>& player,
                                     const std::function<void(const std::vector<FightEvent>&)>& events, float dt) {
    Result result;
    sim.Start();
    // Counted in whole steps: 10 seconds at 0.25 give 40. A `dt` of zero or less runs none.
    const int limit = dt > 0 ? static_cast<int>(maxSeconds / dt) : 0;
    for (int step = 0; step < limit && !sim.IsEnded(); ++step) {
        sim.Step(dt, player);
        ++result.steps;
        const std::vector<FightEvent> drained = sim.TakeEvents();
        if (events) events(drained);
    }
    result.finished = sim.IsEnded();
    result.won = sim.IsWon();
    result.fightTime = sim.TotalFightTime();
    return result;
}
