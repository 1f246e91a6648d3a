/*
 * Checks the number rules behind a bug (stat arithmetic, growth by level, rolled values, size,
 * prices) and the state it carries through naming, upgrading, copying and saving. Species are
 * built in the test and registered through the fixture, which also fixes the random seed and
 * starts in English. Bugs come into being by two routes: MakeBug sets level and individual values
 * directly, so results can be worked out by hand, while Initialize rolls them, so those tests
 * check ranges over many draws. The language is shared state, and tests switch it midway to see
 * which texts follow it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "../config/TableFixture.h"
#include "BugsTestWorld.h"
#include "engine/core/Log.h"
#include "game/config/ConfigManager.h"
#include "game/localization/LocalLanguage.h"
#include "game/persistence/MainSaveData.h"

using bugstest::BugsTestWorld;
using bugstest::SpeciesSpec;
using engine::LogCapture;

namespace {

class BugDataTest : public BugsTestWorld {};

TEST(FightStatsTest, ScalingRoundsTiesToEvenAndClampRaisesToOne) {
    EXPECT_EQ((FightStats{5, 7, 1} * 0.5f), (FightStats{2, 4, 0}));  // 2.5 → 2, 3.5 → 4, 0.5 → 0
    EXPECT_EQ((FightStats{1, 2, 3} + FightStats{10, 20, 30}), (FightStats{11, 22, 33}));
    EXPECT_EQ((FightStats{0, -3, 5}.Clamped()), (FightStats{1, 1, 5}));
}

// Stats saturate instead of wrapping: kMax + 10 stays kMax, and kMin times 4 stays kMin. A product
// that is not a number becomes 0, so a bad factor can't leave an arbitrary integer behind.
TEST(FightStatsTest, SumsAndProductsStopAtTheEndsOfTheRange) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    EXPECT_EQ((FightStats{kMax, kMin, kMax - 1} + FightStats{10, -10, 1}), (FightStats{kMax, kMin, kMax}));
    EXPECT_EQ((FightStats{kMax, kMin, 3} * 4.0f), (FightStats{kMax, kMin, 12}));
    EXPECT_EQ((FightStats{1, 2, 3} * std::numeric_limits<float>::quiet_NaN()), (FightStats{0, 0, 0}));
}

// Stat growth with the default 0.11 per level, worked out in single precision.
TEST_F(BugDataTest, StatsGrowByLevelWithTiesToEven) {
    struct Case {
        int stat, level, expected;
    };
    // Expected values follow stat × (1 + 0.11 × (level − 1)), then round with ties to even. For 25
    // at level 3 that is 25 × 1.22 = 30.5, which goes down to 30; for 50 at level 10 it is 50 ×
    // 1.99 = 99.5, which goes up to 100. Rounding halves upwards would break the 30 and 66 rows.
    const Case cases[] = {
        {10, 1, 10},   // level 1 is the base itself
        {10, 6, 16},   // 15.5
        {25, 3, 30},   // 30.5
        {50, 4, 66},   // 66.5
        {50, 10, 100}, // 99.5
        {15, 2, 17},   // 16.65
    };
    for (const Case& c : cases) {
        // Strength starts 3 short and gets it back from the individual value of 3. All three stats
        // then match only if individual values are added to the species base before growth is
        // applied.
        auto species = AddSpecies({.id = "s" + std::to_string(c.stat) + "_" + std::to_string(c.level),
                                   .base = {c.stat - 3, c.stat, c.stat}});
        auto bug = MakeBug(species, c.level, {3, 0, 0});
        EXPECT_EQ(bug->BaseStats(), (FightStats{c.stat, c.stat, c.stat}));
        EXPECT_EQ(bug->FightStats(), (FightStats{c.expected, c.expected, c.expected}))
            << "stat " << c.stat << " level " << c.level;
    }
}

TEST_F(BugDataTest, RolledIndividualValuesStayInTheirRarityRanges) {
    struct Case {
        EBugRarity rarity;
        int max, top;
    };
    // top is three quarters of max, rounded down: 5 gives 3, 10 gives 7, 30 gives 22. An ordinary
    // roll therefore never reaches max, which is left to shinies.
    const Case cases[] = {{EBugRarity::Common, 5, 3},
                          {EBugRarity::Uncommon, 10, 7},
                          {EBugRarity::Rare, 15, 11},
                          {EBugRarity::Epic, 20, 15},
                          {EBugRarity::Legendary, 30, 22}};
    for (const Case& c : cases) {
        auto species = AddSpecies({.id = std::string(*EnumToName(c.rarity)), .rarity = c.rarity});
        std::set<int> seen;
        // Each rarity gets 600 ordinary rolls (200 bugs, three values each), enough to meet both
        // ends of even the widest range, 0 to 22.
        for (int i = 0; i < 200; ++i) {
            BugData normal;
            normal.Initialize(species, false);
            for (int v : {normal.IVs().Strength, normal.IVs().Defense, normal.IVs().Energy}) {
                EXPECT_GE(v, 0);
                EXPECT_LE(v, c.top);
                seen.insert(v);
            }
            BugData shiny;
            shiny.Initialize(species, true);
            const int values[] = {shiny.IVs().Strength, shiny.IVs().Defense, shiny.IVs().Energy};
            const int atMax = static_cast<int>(std::count(std::begin(values), std::end(values), c.max));
            // A new shiny has exactly one value at max. The other two roll from half of max, in
            // integer division, up to top: 2 to 3 for Common, 15 to 22 for Legendary.
            EXPECT_EQ(atMax, 1);
            for (int v : values)
                if (v != c.max) {
                    EXPECT_GE(v, c.max / 2);
                    EXPECT_LE(v, c.top);
                }
        }
        // Only ordinary bugs feed this set. It is ordered, so its first and last elements are the
        // lowest and highest roll.
        EXPECT_EQ(*seen.begin(), 0);
        EXPECT_EQ(*seen.rbegin(), c.top);  // both ends are reachable
    }
}

TEST_F(BugDataTest, NewBugStartsAtLevelOneNewAndNamedAfterItsSpecies) {
    auto species = AddSpecies({});
    BugData bug;
    bug.Initialize(species, false);
    EXPECT_EQ(bug.Level(), 1);
    EXPECT_TRUE(bug.IsNew());
    EXPECT_FALSE(bug.IsFavorite());
    EXPECT_FALSE(bug.IsShiny());
    EXPECT_EQ(bug.ShinyLevel(), 0);
    EXPECT_EQ(bug.DisplayNameEnglish(), "ant (en)");
}

TEST_F(BugDataTest, EmptyNameSlotShowsTheSpeciesNameOfTheCurrentLanguage) {
    auto species = AddSpecies({});
    // MakeBug never writes a name, so the slot stays empty and the shown name is taken from the
    // species at each call.
    auto bug = MakeBug(species);
    EXPECT_EQ(bug->DisplayName(), "ant (en)");
    LocalLanguage::Set(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(bug->DisplayName(), "ant (cn)");
    // No caught day has been set yet, so the text shows day 0 rather than being empty.
    EXPECT_EQ(bug->CaughtDayText(), "8月0日");
    LocalLanguage::Set(SystemLanguage::English);
    bug->SetDisplayName("Sparky");
    bug->SetCaughtDay(12);
    EXPECT_EQ(bug->DisplayName(), "Sparky");
    EXPECT_EQ(bug->CaughtDayText(), "8/12");
}

TEST_F(BugDataTest, SpeciesNamesFollowTheLanguageAndPlayerNamesStay) {
    auto species = AddSpecies({});
    LocalLanguage::Set(SystemLanguage::ChineseSimplified);
    BugData caughtInChinese;
    caughtInChinese.Initialize(species, false);
    // Initialize fills the "English" slot with the species name in whatever language is current,
    // here Chinese. That stored text must not count as a name chosen by the player, or the bug
    // would stay "ant (cn)" after the switch to English.
    EXPECT_EQ(caughtInChinese.DisplayNameEnglish(), "ant (cn)");  // the slot the save keeps
    LocalLanguage::Set(SystemLanguage::English);
    EXPECT_EQ(caughtInChinese.DisplayName(), "ant (en)");

    // A player's name has one text for both languages, so switching leaves it alone.
    caughtInChinese.SetDisplayName("Sparky");
    EXPECT_EQ(caughtInChinese.DisplayName(), "Sparky");
    LocalLanguage::Set(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(caughtInChinese.DisplayName(), "Sparky");

    // An opponent's bug carries a name for each language, and these win over the species name. Its
    // species is set by hand here, so no lookup by number is needed.
    BugData opponent(0, 1, {}, "Buzz", "嗡嗡", false, 0);
    opponent.SetBugDataObject(species);
    EXPECT_EQ(opponent.DisplayName(), "嗡嗡");
    LocalLanguage::Set(SystemLanguage::English);
    EXPECT_EQ(opponent.DisplayName(), "Buzz");
}

TEST_F(BugDataTest, UpgradeShinyMakesShinyThenRaisesLevelAndMaxesOneMoreStat) {
    auto species = AddSpecies({});
    // Common values go up to 5, and all three start below that, so maxed() counts only what the
    // upgrades raised.
    auto bug = MakeBug(species, 1, {1, 2, 3});
    // The first upgrade makes the bug shiny at shiny level 0 and maxes one value. Stars are shiny
    // level plus one, so 0 shows one star and 3 shows four.
    bug->UpgradeShiny();
    EXPECT_TRUE(bug->IsShiny());
    EXPECT_EQ(bug->ShinyLevel(), 0);
    EXPECT_EQ(bug->GetShinyStarCount(), 1);
    auto maxed = [&] {
        const FightStats& iv = bug->IVs();
        return (iv.Strength == 5) + (iv.Defense == 5) + (iv.Energy == 5);
    };
    EXPECT_EQ(maxed(), 1);
    bug->UpgradeShiny();
    EXPECT_EQ(bug->ShinyLevel(), 1);
    EXPECT_EQ(maxed(), 2);
    // The third upgrade maxes the last value, at shiny level 2. The fourth must still raise the
    // level to 3 without pushing a value past 5.
    bug->UpgradeShiny();
    bug->UpgradeShiny();  // nothing left to max: only the level rises
    EXPECT_EQ(bug->ShinyLevel(), 3);
    EXPECT_EQ(bug->IVs(), (FightStats{5, 5, 5}));
    EXPECT_EQ(bug->GetShinyStarCount(), 4);
}

// The ratio is the sum of the three values over three times the rarity's maximum, and size runs
// linearly between the bounds. For 3, 3, 3 that is 9 / 15 = 0.6, so 2 + 0.6 × 4 = 4.4.
TEST_F(BugDataTest, SizeFollowsIndividualValuesBetweenTheSpeciesBounds) {
    auto species = AddSpecies({.sizeMin = 2.0f, .sizeMax = 6.0f});
    auto small = MakeBug(species, 1, {0, 0, 0});
    EXPECT_FLOAT_EQ(small->SizeRatio(), 0.0f);
    EXPECT_FLOAT_EQ(small->Size(), 2.0f);
    auto large = MakeBug(species, 1, {5, 5, 5});
    EXPECT_FLOAT_EQ(large->SizeRatio(), 1.0f);
    EXPECT_FLOAT_EQ(large->Size(), 6.0f);
    auto middle = MakeBug(species, 1, {3, 3, 3});  // ratio 0.6 → 4.4 cm
    EXPECT_NEAR(middle->Size(), 4.4f, 1e-5);
}

TEST_F(BugDataTest, RarityAndSizeWordsComeFromTheLanguageTableInTheGamesLanguage) {
    fixture::Tables::Minimal().Install();
    ASSERT_TRUE(engine::GameObject::Create("Config")->AddComponent<ConfigManager>()->LoadAll());
    struct RarityCase {
        EBugRarity rarity;
        const char* english;
        const char* chinese;
    };
    const RarityCase rarities[] = {{EBugRarity::Common, "Common", "普通"},
                                   {EBugRarity::Uncommon, "Uncommon", "少见"},
                                   {EBugRarity::Rare, "Rare", "稀有"},
                                   {EBugRarity::Epic, "Epic", "史诗"},
                                   {EBugRarity::Legendary, "Legendary", "传说"}};
    for (const auto& [rarity, english, chinese] : rarities) {
        // The English word doubles as the species id, which keeps the five species apart in the
        // registry.
        auto bug = MakeBug(AddSpecies({.id = english, .rarity = rarity}));
        LocalLanguage::Set(SystemLanguage::English);
        EXPECT_EQ(bug->GetRarityDesc(), english);
        LocalLanguage::Set(SystemLanguage::Chinese);
        EXPECT_EQ(bug->GetRarityDesc(), chinese);
    }
    // Every size word is reachable: five even bands of the bug's place within its species' range.
    LocalLanguage::Set(SystemLanguage::English);
    auto species = AddSpecies({.id = "sized", .sizeMin = 2, .sizeMax = 6});
    // Each band includes its upper edge. With sums out of 15, 3 gives 0.2 and is still "tiny",
    // while 4 gives 0.27 and is "small"; 9 (0.6) is the top of "average" and 12 (0.8) the top of
    // "big".
    const std::pair<FightStats, const char*> sizes[] = {{{0, 0, 0}, "tiny"},    {{1, 1, 1}, "tiny"},
                                                        {{2, 1, 1}, "small"},   {{3, 3, 3}, "average"},
                                                        {{4, 4, 4}, "big"},     {{5, 5, 4}, "huge"},
                                                        {{5, 5, 5}, "huge"}};
    for (const auto& [ivs, word] : sizes)
        EXPECT_EQ(MakeBug(species, 1, ivs)->GetSizeComment(), word) << ivs.Strength << ivs.Defense << ivs.Energy;
}

// The fallback row is not the last one: with keys 1 to 4 a missing level reads row 3, not row 4.
// An empty table has no fallback row either and gives −1.
TEST(BugPriceTest, MissingLevelUsesTheRowKeyedRowCountMinusOne) {
    OrderedMap<int, RarityInt> table;
    // After the level, the fields run from Common to Legendary, so level 2 holds 20 for Common and
    // 40 for Uncommon.
    for (int level = 1; level <= 4; ++level) table.insert(level, RarityInt{level, level * 10, level * 20, 0, 0, level * 50});
    EXPECT_EQ(BugData::PriceFromTable(table, 2, EBugRarity::Uncommon), 40);
    EXPECT_EQ(BugData::PriceFromTable(table, 9, EBugRarity::Common), 30);      // row 3 = 4 − 1
    EXPECT_EQ(BugData::PriceFromTable(table, 9, EBugRarity::Legendary), 150);
    EXPECT_EQ(BugData::PriceFromTable(OrderedMap<int, RarityInt>{}, 1, EBugRarity::Common), -1);
}

TEST_F(BugDataTest, PricesWithoutTablesAreMinusOneAndALevelUpIsNeverPaidForByThem) {
    auto bug = MakeBug(AddSpecies({}), 1);
    EXPECT_EQ(bug->SellPrice(), -1);
    EXPECT_EQ(bug->LevelUpCost(), -1);
    PlayerData::ChangeCandies(10);
    // A cost of −1 means no price is known. The level still rises, but the −1 must not reach the
    // balance, which has to stay at exactly 10.
    bug->LevelUp(false, PlayerData::PayCandies);
    EXPECT_EQ(bug->Level(), 2);
    EXPECT_EQ(PlayerData::Candies(), 10);
}

TEST_F(BugDataTest, LevelUpStopsAtTheBadgeCapWithoutPaying) {
    // The cap is picked by badge level, starting with the first entry. A bug at level 3 is thus
    // already at its cap, and the refused level-up must leave all 100 candies.
    _params->_levelMaxs = {3, 5};
    auto bug = MakeBug(AddSpecies({}), 3);
    PlayerData::ChangeCandies(100);
    bug->LevelUp(false, PlayerData::PayCandies);
    EXPECT_EQ(bug->Level(), 3);
    EXPECT_EQ(PlayerData::Candies(), 100);
    PlayerData::ChangeBadgeLevel(1);
    bug->LevelUp(true, PlayerData::PayCandies);
    EXPECT_EQ(bug->Level(), 4);
    PlayerData::ChangeBadgeLevel(7);  // past the table's end: its last cap
    EXPECT_EQ(BugsParams::LevelMax(), 5);
}

TEST_F(BugDataTest, CopyIsASeparateBugWithEqualFields) {
    auto bug = MakeBug(AddSpecies({}), 4, {1, 2, 3}, 9);
    bug->SetTagSell(true);
    bug->SetIsNewSpecies(true);
    bug->SetFavorite(true);
    auto copy = bug->Copy();
    EXPECT_NE(copy.get(), bug.get());
    EXPECT_EQ(copy->DataObject(), bug->DataObject());
    // Comparing save records covers the saved fields in one go; the sell tag and new-species flag
    // are checked on their own below. The species object itself is shared, not copied.
    EXPECT_EQ(copy->PrepareSaveData(), bug->PrepareSaveData());
    EXPECT_TRUE(copy->IsTagSell());
    EXPECT_TRUE(copy->IsNewSpecies());
    copy->SetLevel(9);
    EXPECT_EQ(bug->Level(), 4);
}

TEST_F(BugDataTest, SaveRecordRoundTripsAndAnUnknownSpeciesKeepsItsId) {
    auto bug = MakeBug(AddSpecies({}), 7, {1, 2, 3}, 5);
    bug->SetDisplayName("Rex");
    bug->SetCaughtLocation("Farm");
    bug->SetCaughtDay(3);
    bug->SetFavorite(true);
    bug->UpgradeShiny();
    const BugSaveData saved = bug->PrepareSaveData();
    EXPECT_EQ(saved.BugSpeciesID, "ant");
    BugData loaded;
    loaded.LoadSave(saved);
    // Records are compared with each other rather than with fixed numbers, so the check holds
    // whichever value the shiny upgrade raised.
    EXPECT_EQ(loaded.PrepareSaveData(), saved);
    EXPECT_EQ(loaded.DataObject(), bug->DataObject());

    LogCapture log;
    BugSaveData stranger = saved;
    stranger.BugSpeciesID = "long_gone";
    BugData orphan;
    orphan.LoadSave(stranger);
    EXPECT_TRUE(log.Contains("No BugDataObject for BugSpeciesID long_gone"));
    EXPECT_EQ(orphan.DataObject(), nullptr);
    EXPECT_EQ(orphan.PrepareSaveData().BugSpeciesID, "long_gone");  // the next save loses nothing
}

TEST_F(BugDataTest, AMissingSpeciesIsLookedUpOnceAndASavedBugIsNeverLookedUpByNumber) {
    AddSpecies({});
    engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();  // tables without bugs
    BugSaveData stranger;
    stranger.BugSpeciesID = "long_gone";
    BugData orphan;
    orphan.LoadSave(stranger);
    BugData tableBug(4242, 3, {1, 1, 1}, "", "", false, 0);  // an opponent's bug of an unknown number
    // Capture starts after both bugs exist. The message from loading the orphan stays out, and the
    // table bug's lookup is still seen because it happens on first use, not in the constructor.
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(orphan.DataObject(), nullptr);
        EXPECT_EQ(tableBug.DataObject(), nullptr);
        // Without a species the rarity falls back to Common instead of failing.
        EXPECT_EQ(tableBug.Rarity(), EBugRarity::Common);
    }
    const auto& lines = log.Lines();
    // Exactly one line proves two things: the table bug remembers its failed lookup across six
    // calls, and the orphan, which has a text id, adds no lookup by number.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& l) { return l.text.find("GetBugSpeciesID") != std::string::npos; }),
              1);
    EXPECT_TRUE(log.Contains("GetBugSpeciesID--bugIds--:4242 不存在"));
}

}  // namespace
