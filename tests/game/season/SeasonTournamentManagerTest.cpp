/*
 * Checks the rules of the season ladder: stars and ranks after wins and losses, the weekly season
 * change, the payout at its end, the daily free money and the choice of opponents. A typical test
 * loads a starting state, calls the static functions of SeasonTournamentManager and compares the
 * state read back. Tests that depend on time fix GameClock first and then move it across a
 * boundary. The first season check only records the current season, so a change can be noticed
 * only by a later check. The expected values rest on the fixture's rank table, where rank 9 has no
 * row.
 */
#include <gtest/gtest.h>

#include "SeasonFixture.h"
#include "engine/core/Random.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/DefaultSave.h"
#include "game/player/PlayerData.h"
#include "game/season/SeasonRewardManager.h"

using engine::LogCapture;
using S = SeasonTournamentManager;

namespace {

class SeasonTournamentManagerTest : public seasontest::SeasonTest {};

TEST_F(SeasonTournamentManagerTest, WinsAddStarsWithABonusOnTheFifthAndPromoteOnOverflow) {
    struct Case {
        int rank, star, streak;
        int toRank, toStar, toStreak;
    };
    // Rank 2 holds up to 3 stars. A win adds one star, or two when it is the fifth in a row, and
    // only a total above the maximum promotes, carrying the excess over: 2 stars with a streak of
    // 4 give 2 + 2 = 4, so rank 3 with 4 - 3 = 1 star.
    const Case cases[] = {
        {2, 0, 0, 2, 1, 1},  // a plain win
        {2, 2, 0, 2, 3, 1},  // filling the rank does not promote yet
        {2, 3, 0, 3, 1, 1},  // 3 stars and a win: next rank with 1 star
        {2, 2, 4, 3, 1, 0},  // the fifth win in a row: two stars, promoted, streak restarts
        {2, 0, 4, 2, 2, 0},
        {8, 40, 3, 8, 41, 4},  // no star limit
        {9, 2, 1, 9, 2, 2},    // no row: unchanged (but counted)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rank << "/" << c.star << "/" << c.streak);
        LoadSeason(c.rank, c.star, c.streak);
        int toRank = 0, toStar = 0;
        // The preview works on its arguments and must agree with what AddSeasonWin then does to
        // the loaded state, so both are held to the same row.
        S::PreviewWinState(c.rank, c.star, c.streak, toRank, toStar);
        EXPECT_EQ(toRank, c.toRank);
        EXPECT_EQ(toStar, c.toStar);
        S::AddSeasonWin();
        EXPECT_EQ(S::CurrentSeasonRank(), c.toRank);
        EXPECT_EQ(S::CurrentSeasonStar(), c.toStar);
        EXPECT_EQ(S::CurrentWinStreak(), c.toStreak);
        EXPECT_EQ(S::CurrentSeasonWins(), 1);
        EXPECT_GE(S::HighestSeasonRank(), c.toRank);
    }
}

TEST_F(SeasonTournamentManagerTest, PreviewOfARankWithoutRowIsLoggedAndUnchanged) {
    LogCapture log;
    // The start values differ from the expected 9 and 1, so the checks show that both outputs are
    // written even when the rank has no row.
    int toRank = 0, toStar = 0;
    S::PreviewWinState(9, 1, 4, toRank, toStar);
    EXPECT_EQ(toRank, 9);
    EXPECT_EQ(toStar, 1);
    EXPECT_TRUE(log.Contains("找不到段位配置：9"));
}

TEST_F(SeasonTournamentManagerTest, LossesTakeStarsAndDemoteFromZero) {
    struct Case {
        int rank, star;
        int toRank, toStar;
    };
    const Case cases[] = {
        {4, 2, 4, 1},
        {4, 0, 3, 2},  // demoted with StarMax - 1 stars of the lower rank
        {1, 0, 1, 0},  // rank 1 never drops
        {10, 0, 9, 0},  // the lower rank has no row: 0 stars, logged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rank << "/" << c.star);
        // A streak of 3 is loaded so that the 0 expected below proves that the loss reset it.
        LoadSeason(c.rank, c.star, 3);
        S::AddSeasonLose();
        EXPECT_EQ(S::CurrentSeasonRank(), c.toRank);
        EXPECT_EQ(S::CurrentSeasonStar(), c.toStar);
        EXPECT_EQ(S::CurrentWinStreak(), 0);
        EXPECT_EQ(S::CurrentSeasonLoses(), 1);
    }
}

TEST_F(SeasonTournamentManagerTest, ASavedRankBelowOneLoadsAsOne) {
    LoadSeason(0, 0, 0);
    EXPECT_EQ(S::CurrentSeasonRank(), 1);
}

// Local times at UTC+8 (the fixture's zone).
std::int64_t Local(int y, int mo, int d, int h, int mi, int s = 0) {
    return GameClock::FromLocal({y, mo, d, h, mi, s, 0});
}

// Season 0 covers the week from Monday 2024-01-01 at 04:00. From there to 2025-06-02 at 04:00 are
// 518 days, and 518 / 7 = 74; a minute earlier the 74th week is not yet complete, so the id is
// still 73.
TEST_F(SeasonTournamentManagerTest, SeasonsChangeOnMondayAtFourLocalTime) {
    EXPECT_EQ(S::GetSeasonId(Local(2024, 1, 1, 4, 0)), 0);
    EXPECT_EQ(S::GetSeasonId(Local(2024, 1, 8, 3, 59)), 0);
    EXPECT_EQ(S::GetSeasonId(Local(2024, 1, 8, 4, 0)), 1);
    EXPECT_EQ(S::GetSeasonId(Local(2025, 6, 2, 3, 59)), 73);  // 2025-06-02 is a Monday
    EXPECT_EQ(S::GetSeasonId(Local(2025, 6, 2, 4, 0)), 74);
    EXPECT_EQ(S::GetSeasonId(Local(2025, 6, 8, 23, 0)), 74);
}

TEST_F(SeasonTournamentManagerTest, SeasonChangeRecordsTheLastSeasonAndDropsFiveRanks) {
    GameClock::SetOverride(Local(2025, 6, 8, 12, 0), savetest::kUtcPlus8);
    EXPECT_FALSE(S::CheckAndRefreshSeason());  // the first check only records the season
    EXPECT_EQ(S::LastLoginSeasonId(), 74);
    struct Case {
        int rank, toRank;
    };
    // The new rank is the old one minus five, but at least 1: 7 gives 2, 6 gives 1, and 5 and 2
    // would fall below 1.
    for (Case c : {Case{7, 2}, Case{6, 1}, Case{5, 1}, Case{2, 1}}) {
        SCOPED_TRACE(c.rank);
        LoadSeason(c.rank, 2, 3);
        // The win and the loss cancel out in stars, so the rank stays as loaded while both
        // counters reach 1 and can be checked as last season's.
        S::AddSeasonWin();
        S::AddSeasonLose();
        int highest = S::HighestSeasonRank();
        EXPECT_FALSE(S::CheckAndRefreshSeason());  // same week
        GameClock::Advance(7 * 86400);
        EXPECT_TRUE(S::CheckAndRefreshSeason());
        EXPECT_EQ(S::CurrentSeasonRank(), c.toRank);
        EXPECT_EQ(S::LastSeasonRank(), c.rank);
        EXPECT_EQ(S::LastSeasonWins(), 1);
        EXPECT_EQ(S::LastSeasonLoses(), 1);
        EXPECT_EQ(S::LastSeasonHighestRank(), highest);
        EXPECT_EQ(S::CurrentSeasonStar() + S::CurrentWinStreak() + S::CurrentSeasonWins() + S::CurrentSeasonLoses(), 0);
        EXPECT_EQ(S::HighestSeasonRank(), highest);
        // Goes back to the starting week, so that the next row begins in season 74 again.
        GameClock::Advance(-7 * 86400);
    }
}

TEST_F(SeasonTournamentManagerTest, RemainingTimeCountsToTheNextMonday) {
    // From here to Monday 04:00 are 3 days, 2 hours, 29 minutes and 40 seconds; the seconds are
    // dropped, not rounded up.
    GameClock::SetOverride(Local(2025, 6, 6, 1, 30, 20), savetest::kUtcPlus8);  // Friday 01:30:20
    EXPECT_EQ(S::GetSeasonRemainingTime(), "3" + LocalInit::Get("season_fight_day") + "2" +
                                               LocalInit::Get("season_fight_hour") + "29" +
                                               LocalInit::Get("season_fight_min"));
}

TEST_F(SeasonTournamentManagerTest, EndOfSeasonPaysTheLastRankOnceAndSaves) {
    GameClock::SetOverride(Local(2025, 6, 8, 12, 0), savetest::kUtcPlus8);
    LoadSeason(7, 1, 0);
    int money = PlayerData::Money();
    SeasonRewardManager::Initialize();  // first check ever: nothing paid
    EXPECT_EQ(PlayerData::Money(), money);

    // Sunday noon becomes Monday noon, past the change at 04:00, so the next Initialize finds a
    // new season and pays for rank 7.
    GameClock::Advance(86400);
    LogCapture log;
    SeasonRewardManager::Initialize();
    EXPECT_TRUE(log.Contains("========获取赛季7段位奖励"));
    // A reward of unknown type is logged and does not keep the money and the ticket from being
    // paid.
    EXPECT_TRUE(log.Contains("未处理的奖励类型: 999999"));
    EXPECT_EQ(PlayerData::Money(), money + 520);
    EXPECT_EQ(PlayerData::FarmTicket(), DefaultSave::SaveData().PlayerSaveData.FarmTicket + 1);
    EXPECT_EQ(S::CurrentSeasonRank(), 2);
    SaveManager::Flush();  // the frame ends, its save is written
    EXPECT_EQ(SaveManager::GetMainSaveData().SeasonTournamentManagerSaveData.LastSeasonRank, 7);

    SeasonRewardManager::Initialize();  // same season: nothing more
    EXPECT_EQ(PlayerData::Money(), money + 520);
}

TEST_F(SeasonTournamentManagerTest, ASeasonEndingAtRankOnePaysNothingButIsSaved) {
    GameClock::SetOverride(Local(2025, 6, 8, 12, 0), savetest::kUtcPlus8);
    LoadSeason(1, 2, 0);
    // Records the season first; otherwise the Initialize below would be the first check and find
    // no change.
    S::CheckAndRefreshSeason();
    int money = PlayerData::Money();
    GameClock::Advance(86400);
    SeasonRewardManager::Initialize();
    EXPECT_EQ(PlayerData::Money(), money);
    SaveManager::Flush();  // the frame ends, its save is written
    EXPECT_EQ(SaveManager::GetMainSaveData().SeasonTournamentManagerSaveData.LastSeasonStar, 2);
}

TEST_F(SeasonTournamentManagerTest, FreeMoneyTenTimesPerLocalDayStampedAsWindowsFileTime) {
    GameClock::SetOverride(Local(2025, 6, 10, 23, 0), savetest::kUtcPlus8);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(S::CanGetFreeMoney());
        S::AddDailyFreeMoney();
    }
    EXPECT_FALSE(S::CanGetFreeMoney());
    S::AddDailyFreeMoney();  // the eleventh is refused
    EXPECT_EQ(S::DailyFreeMoneyCount(), 10);
    // 100-nanosecond units since 1601-01-01 UTC.
    EXPECT_EQ(S::LastFreeMoneyTimestamp(), (GameClock::NowUnix() + 11644473600LL) * 10000000LL);
    EXPECT_NE(S::GetFreeMoneyCountText().find(":<color=#990000>0</color>/10"), std::string::npos);

    GameClock::Advance(3600);  // local midnight passes
    EXPECT_TRUE(S::CanGetFreeMoney());
    EXPECT_EQ(S::DailyFreeMoneyCount(), 0);
    // Nothing has been claimed on the new day yet, so this stamp comes from the reset of the
    // count, not from a payment.
    EXPECT_EQ(S::LastFreeMoneyTimestamp(), GameClock::UnixToFileTime(Local(2025, 6, 11, 0, 0)));
    EXPECT_NE(S::GetFreeMoneyCountText().find(">10</color>/10"), std::string::npos);
}

TEST_F(SeasonTournamentManagerTest, MatchingDrawsFromTheRanksRange) {
    engine::Random::InitState(7);
    LoadSeason(1, 0, 0);  // range 1..2: every opponent of the fixture
    for (int i = 0; i < 20; ++i) {
        auto opponent = S::GetRandomSeasonOpponent();
        ASSERT_TRUE(opponent);
        EXPECT_GE(opponent->iOpponentDataId, 101);
        EXPECT_LE(opponent->iOpponentDataId, 106);
        EXPECT_LE(opponent->SeasonRank(), 2);
    }
    EXPECT_EQ(S::GetCandidateOpponents(5).size(), 5u);

    LogCapture log;
    LoadSeason(4, 0, 0);  // range 3..5: nobody there
    EXPECT_FALSE(S::GetRandomSeasonOpponent());
    EXPECT_TRUE(log.Contains("的对手"));
    EXPECT_TRUE(S::GetCandidateOpponents(3).empty());
    LoadSeason(9, 0, 0);
    EXPECT_FALSE(S::GetRandomSeasonOpponent());
    EXPECT_TRUE(log.Contains("找不到当前段位的配置：9"));
}

}  // namespace
