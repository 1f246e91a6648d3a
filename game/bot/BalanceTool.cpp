/*
 * Plays whole simulated fights between a team and an opponent and sums up the outcomes over
 * consecutive seeds, building a new simulation and bot for each fight.
 */
#include "game/bot/BalanceTool.h"

#include "game/bot/FightBot.h"
#include "game/fight/sim/FightRunner.h"
#include "game/tournament/TournamentManager.h"

BalanceTool::FightResult BalanceTool::RunFight(const std::vector<BugDataPtr>& team, const OpponentDataObjectPtr& opponent,
                                               std::uint64_t seed, float maxSeconds) {
    // A null opponent fields an empty team. The post-game flag comes from the tournament's state,
    // so the result depends on more than the arguments.
    FightSim sim(FightSimSetup::WithParams(team, opponent ? opponent->FightTeam() : std::vector<BugDataPtr>{},
                                           TournamentManager::IsPostGame(), seed));
    FightSimBot bot;
    const auto step = static_cast<float>(kStep);
    const FightRunner::Result run = FightRunner::Run(sim, maxSeconds, [&bot, step](FightSim& s) { bot.Decide(s, step); }, {}, step);
    FightResult result;
    result.finished = run.finished;
    result.won = run.won;
    result.fightTime = run.fightTime;
    result.frames = run.steps;
    return result;
}

BalanceTool::Summary BalanceTool::Run(const std::vector<BugDataPtr>& team, const OpponentDataObjectPtr& opponent, int seeds,
                                      std::uint64_t firstSeed) {
    Summary s;
    double time = 0;
    for (int i = 0; i < seeds; ++i) {
        // With firstSeed 1 and seeds 3, the fights use seeds 1, 2 and 3.
        const FightResult r = RunFight(team, opponent, firstSeed + static_cast<std::uint64_t>(i));
        ++s.fights;
        if (r.won) ++s.wins;
        if (!r.finished) ++s.unfinished;
        time += r.fightTime;
    }
    // Unfinished fights count in this mean too; with no seeds it stays 0 instead of dividing by
    // zero.
    s.meanFightTime = s.fights ? static_cast<float>(time / s.fights) : 0.0f;
    return s;
}
