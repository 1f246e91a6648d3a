#pragma once
// The balance tool's core: whole fights run by the fight simulation (no scene, nothing of the
// player's state touched), with the bot on the player's side, over many seeds. The caller has read
// the tables and set up the bug registry (the cards that card effects add come from it). The
// player's team for a ladder day comes from BalanceMonth.
#include <cstdint>
#include <vector>

#include "game/bugs/BugData.h"
#include "game/tournament/OpponentDataObject.h"

class BalanceTool {
public:
    struct FightResult {
        bool finished = false;  // false when the time limit ran out first
        bool won = false;
        float fightTime = 0;    // TotalFightTime at the end
        int frames = 0;         // fixed steps from the fight's start
    };
    struct Summary {
        int fights = 0;
        int wins = 0;
        int unfinished = 0;  // fights still on when the time limit ran out (counted as lost)
        float meanFightTime = 0;
        float WinRate() const { return fights ? static_cast<float>(wins) / static_cast<float>(fights) : 0.0f; }
    };

    static constexpr double kStep = 1.0 / 60.0;

    static FightResult RunFight(const std::vector<BugDataPtr>& team, const OpponentDataObjectPtr& opponent,
                                std::uint64_t seed, float maxSeconds = 300);
    static Summary Run(const std::vector<BugDataPtr>& team, const OpponentDataObjectPtr& opponent, int seeds,
                       std::uint64_t firstSeed = 1);
};
