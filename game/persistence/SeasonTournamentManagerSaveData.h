/*
 * Holds plain ladder counters together with the table that ties each of them to its JSON key,
 * which the save reader walks to find where a value goes.
 */
#pragma once
// The season ladder's part of the save. LastFreeMoneyTimestamp is a Windows file time
// (100-nanosecond units since 1601-01-01 UTC), unlike every other instant of the save.
#include <cstdint>

#include "game/persistence/SaveField.h"

struct SeasonTournamentManagerSaveData {
    int CurrentSeasonRank = 0;
    int CurrentSeasonStar = 0;
    int CurrentWinStreak = 0;
    int CurrentSeasonWins = 0;
    int CurrentSeasonLoses = 0;
    int HighestSeasonRank = 0;
    int LastSeasonRank = 0;
    int LastSeasonStar = 0;
    int LastSeasonWins = 0;
    int LastSeasonLoses = 0;
    int LastSeasonHighestRank = 0;
    int LastLoginSeasonId = 0;
    int DailyFreeMoneyCount = 0;
    // Needs 64 bits: in units of 100 nanoseconds a 32-bit int would overflow after about 215
    // seconds (2147483647 x 100 ns).
    std::int64_t LastFreeMoneyTimestamp = 0;

    // A new member needs an entry here as well, or its key is skipped as unknown on reading and
    // the member stays 0. The quoted name is what the text holds, so changing it makes values
    // saved under the old name read as 0.
    static constexpr auto Fields() {
        using S = SeasonTournamentManagerSaveData;
        return std::tuple{Field("CurrentSeasonRank", &S::CurrentSeasonRank),
                          Field("CurrentSeasonStar", &S::CurrentSeasonStar),
                          Field("CurrentWinStreak", &S::CurrentWinStreak),
                          Field("CurrentSeasonWins", &S::CurrentSeasonWins),
                          Field("CurrentSeasonLoses", &S::CurrentSeasonLoses),
                          Field("HighestSeasonRank", &S::HighestSeasonRank),
                          Field("LastSeasonRank", &S::LastSeasonRank),
                          Field("LastSeasonStar", &S::LastSeasonStar),
                          Field("LastSeasonWins", &S::LastSeasonWins),
                          Field("LastSeasonLoses", &S::LastSeasonLoses),
                          Field("LastSeasonHighestRank", &S::LastSeasonHighestRank),
                          Field("LastLoginSeasonId", &S::LastLoginSeasonId),
                          Field("DailyFreeMoneyCount", &S::DailyFreeMoneyCount),
                          Field("LastFreeMoneyTimestamp", &S::LastFreeMoneyTimestamp)};
    }
    // Compares all members, even one that has no entry in Fields.
    friend bool operator==(const SeasonTournamentManagerSaveData&,
                           const SeasonTournamentManagerSaveData&) = default;
};
