#pragma once
// The weekly ranked season: rank and stars, win streaks, the season change every Monday at
// 04:00 local time, matching against table opponents of nearby season ranks, and the daily
// free-money allowance. All state is class-wide and travels in the save. Every time rule asks
// the game clock.
#include <cstdint>
#include <string>
#include <vector>

#include "game/config/SeasonRankConfigPO.h"
#include "game/core/SingletonMultiScene.h"
#include "game/tournament/OpponentDataObject.h"

struct SeasonTournamentManagerSaveData;  // the save record: game/persistence/SeasonTournamentManagerSaveData.h

class SeasonTournamentManager : public SingletonMultiScene<SeasonTournamentManager> {
public:
    static constexpr int WIN_STREAK_BONUS_THRESHOLD = 5;
    static constexpr int MINIMUM_RANK = 1;
    static constexpr int RANK_DECREASE = 5;
    static constexpr int MAX_DAILY_FREE_MONEY_COUNT = 10;
    static constexpr int FREE_MONEY_AMOUNT = 200;
    // Season 0 starts on Monday 2024-01-01 at 04:00 local time.
    static constexpr int SEASON_BASE_YEAR = 2024, SEASON_BASE_MONTH = 1, SEASON_BASE_DAY = 1, SEASON_BASE_HOUR = 4;

    static int CurrentSeasonRank();
    static int CurrentSeasonStar();
    static int CurrentWinStreak();
    static int CurrentSeasonWins();
    static int CurrentSeasonLoses();
    static int HighestSeasonRank();
    static int LastSeasonRank();
    static int LastSeasonStar();
    static int LastSeasonWins();
    static int LastSeasonLoses();
    static int LastSeasonHighestRank();
    static int DailyFreeMoneyCount();
    static std::int64_t LastFreeMoneyTimestamp();
    static int LastLoginSeasonId();

    static void Initialize() {}
    static void LoadSave(const SeasonTournamentManagerSaveData& saved);
    static SeasonTournamentManagerSaveData PrepareSaveData();

    // Matching: `count` draws, keeping the ones that found an opponent (shuffle preview).
    static std::vector<OpponentDataObjectPtr> GetCandidateOpponents(int count);
    // A new opponent of a season rank drawn from the player's rank's range; null (logged) when
    // the rank has no row or the drawn rank has no opponents.
    static OpponentDataObjectPtr GetRandomSeasonOpponent();

    static void AddSeasonWin();
    static void AddSeasonLose();
    // The rank and stars a win would give (shown before it is applied).
    static void PreviewWinState(int fromRank, int fromStar, int currentWinStreak, int& toRank, int& toStar);

    // Notices a new season (at map start): records the last one and drops the rank. True when
    // the season changed since the last check; the very first check only records the id.
    static bool CheckAndRefreshSeason();
    // "{days}{day word}{hours}{hour word}{minutes}{minute word}" until the next season.
    static std::string GetSeasonRemainingTime();

    static bool CanGetFreeMoney();
    static std::string GetFreeMoneyCountText();
    static void AddDailyFreeMoney();

    // Season id of a moment (Unix seconds), and of now.
    static int GetSeasonId(std::int64_t unixSeconds);
    static int GetCurrentSeasonId();
    // The rank's row; null when the table has none.
    static const SeasonRankConfigPO* GetRankConfig(int rank);

    static void ResetStatics();

    void DumpState(nlohmann::json& out) const override;

private:
    static void RefreshSeason();
    static void CheckAndResetDailyFreeMoney();
    // Local wall-clock seconds since the season base (days are local days, so a daylight-saving
    // change does not move the Monday 04:00 change).
    static std::int64_t WallSecondsSinceBase(std::int64_t unixSeconds);
};
