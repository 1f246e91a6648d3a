/*
 * Checks how SaveRepair::Repair pulls out-of-range save values back to the nearest allowed one.
 * Each test fills a MainSaveData in memory, passes it with the bounds from GameLimits, then reads
 * the same object again, because the repair works in place. The returned lines name each changed
 * field with its old and new value, so an empty result means that nothing had to change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <limits>

#include "game/persistence/SaveRepair.h"

namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// Fields not set here, such as maxCounter and the equipment entries after the second, keep the
// defaults of Limits.
SaveRepair::Limits GameLimits() {
    SaveRepair::Limits limits;
    limits.ladderSize = 31;
    limits.postGameSize = 6;
    limits.maxEquipment[0] = 5;  // Boots
    limits.maxEquipment[1] = 50;  // Book
    limits.maxBugLevel = 30;
    limits.maxIV = 30;
    limits.maxBadge = 8;
    limits.maxPiggyBankLevel = 5;
    limits.captureSpeedCount = 3;
    return limits;
}

// Values within range are mixed with bad ones, so the test also shows that good values stay as
// they are and add no line.
TEST(SaveRepairTest, EveryValueIsBroughtIntoItsRangeAndNamed) {
    MainSaveData save;
    PlayerSaveData& p = save.PlayerSaveData;
    p.Money = kMin;
    p.Honey = -1;
    p.Day = kMax;
    p.BootsLevel = 9;
    p.BookLevel = 0;
    p.GlassLevel = kMax;  // no table row known: only the lower bound
    p.NetLevel = 3;
    p.BadgeLevel = 99;
    p.Rank = kMin;
    p.SummerPiggyBankLevel = -5;
    p.SummerPiggyBankTime = std::int64_t{1} << 40;  // no 32-bit time
    // The limits for this field and the two opponent indexes are counts, so the highest valid
    // index is one less: 3 speeds allow 0 to 2, and 99 becomes 2.
    save.SettingsSaveData.CaptureSpeedIndex = 99;
    save.TournamentManagerSaveData.CurrentOpponentIndex = 31;  // one past the last opponent
    save.TournamentManagerSaveData.PostGameOpponentIndex = kMax;
    BugSaveData bug;
    bug.Level = 0;
    // Only the first two values are out of range; 30 equals maxIV and must stay.
    bug.IVs = {kMax, -5, 30};
    bug.ShinyLevel = -2;
    // The valid bug comes first, so the damaged one has index 1, which the last reported line must
    // show.
    save.CollectionManagerSaveData.Bugs = {BugSaveData{}, bug};
    save.CollectionManagerSaveData.Bugs[0].Level = 12;

    const auto lines = SaveRepair::Repair(save, GameLimits());
    EXPECT_EQ(p.Money, 0);
    EXPECT_EQ(p.Honey, 0);
    EXPECT_EQ(p.Day, 31);
    EXPECT_EQ(p.BootsLevel, 5);
    EXPECT_EQ(p.BookLevel, 1);
    EXPECT_EQ(p.GlassLevel, kMax);
    EXPECT_EQ(p.NetLevel, 3);
    EXPECT_EQ(p.BadgeLevel, 8);
    EXPECT_EQ(p.Rank, 0);
    EXPECT_EQ(p.SummerPiggyBankLevel, 0);
    EXPECT_EQ(p.SummerPiggyBankTime, std::int64_t{UINT32_MAX});
    EXPECT_EQ(save.SettingsSaveData.CaptureSpeedIndex, 2);
    EXPECT_EQ(save.TournamentManagerSaveData.CurrentOpponentIndex, 30);
    EXPECT_EQ(save.TournamentManagerSaveData.PostGameOpponentIndex, 5);
    const BugSaveData& fixed = save.CollectionManagerSaveData.Bugs[1];
    EXPECT_EQ(fixed.Level, 1);
    EXPECT_EQ(fixed.IVs.Strength, 30);
    EXPECT_EQ(fixed.IVs.Defense, 0);
    EXPECT_EQ(fixed.IVs.Energy, 30);
    EXPECT_EQ(fixed.ShinyLevel, 0);
    EXPECT_EQ(save.CollectionManagerSaveData.Bugs[0].Level, 12);
    // Nine lines come from the player data, one from the settings, two from the tournament and
    // four from the second bug. A new bad value above changes this total.
    EXPECT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines.front(), "PlayerSaveData.Money -2147483648 -> 0");
    EXPECT_EQ(lines.back(), "CollectionManagerSaveData.Bugs[1].ShinyLevel -2 -> 0");
    // A repaired save needs no second repair.
    EXPECT_TRUE(SaveRepair::Repair(save, GameLimits()).empty());
}

// Counters the game adds one to, edited to the int limit, would overflow with the next win or
// visit; a shiny level past the upgrade's last step has no picture.
TEST(SaveRepairTest, CountersStayFarFromTheIntLimitAndShinyLevelsWithinTheUpgrade) {
    MainSaveData save;
    save.PlayerSaveData.Wins = kMax;
    save.PlayerSaveData.CaptureSession = kMax;
    save.SeasonTournamentManagerSaveData.CurrentSeasonStar = kMax;
    save.SeasonTournamentManagerSaveData.CurrentWinStreak = kMax;
    save.SeasonTournamentManagerSaveData.LastSeasonLoses = -3;
    BugSaveData bug;
    bug.Level = 1;
    bug.ShinyLevel = kMax;
    save.CollectionManagerSaveData.Bugs = {bug};
    const auto lines = SaveRepair::Repair(save, GameLimits());
    // GameLimits leaves maxCounter alone, so a default Limits holds the same bound that the repair
    // used.
    const int counterMax = SaveRepair::Limits{}.maxCounter;
    EXPECT_EQ(save.PlayerSaveData.Wins, counterMax);
    EXPECT_EQ(save.PlayerSaveData.CaptureSession, counterMax);
    EXPECT_EQ(save.SeasonTournamentManagerSaveData.CurrentSeasonStar, counterMax);
    EXPECT_EQ(save.SeasonTournamentManagerSaveData.CurrentWinStreak, counterMax);
    EXPECT_EQ(save.SeasonTournamentManagerSaveData.LastSeasonLoses, 0);
    EXPECT_EQ(save.CollectionManagerSaveData.Bugs[0].ShinyLevel, 2);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "PlayerSaveData.Wins 2147483647 -> 1000000000"), lines.end());
    // Below half the int limit, even two full counters can be added without overflow: 1000000000
    // twice is 2000000000, under 2147483647.
    EXPECT_LT(counterMax, kMax / 2);
}

// The levels are set to 1 because an equipment level of 0 counts as damage, as BookLevel shows in
// the first test.
TEST(SaveRepairTest, TheDefaultSaveOfANewGameNeedsNoRepair) {
    MainSaveData save;
    save.PlayerSaveData.Day = 1;
    save.PlayerSaveData.BootsLevel = save.PlayerSaveData.BookLevel = 1;
    save.PlayerSaveData.GlassLevel = save.PlayerSaveData.NetLevel = 1;
    EXPECT_TRUE(SaveRepair::Repair(save, GameLimits()).empty());
}

}  // namespace
