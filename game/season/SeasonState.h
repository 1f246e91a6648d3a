#pragma once
// The season ladder's part of the game state (owned by GameState, reached through
// SeasonTournamentManager).
#include <cstdint>

struct SeasonState {
    // The current game state's part (GameState::Current()), defined with GameState.
    static SeasonState& Current();

    int currentSeasonRank = 1;
    int currentSeasonStar = 0;
    int currentWinStreak = 0;
    int currentSeasonWins = 0;
    int currentSeasonLoses = 0;
    int highestSeasonRank = 0;
    int lastSeasonRank = 0;
    int lastSeasonStar = 0;
    int lastSeasonWins = 0;
    int lastSeasonLoses = 0;
    int lastSeasonHighestRank = 0;
    int lastLoginSeasonId = 0;
    int dailyFreeMoneyCount = 0;
    std::int64_t lastFreeMoneyTimestamp = 0;  // Windows file time
};
