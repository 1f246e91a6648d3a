/*
 * Runs ConfigTables from raw table text to finished lookups. A test starts from a minimal set of
 * tables, replaces the ones it cares about, installs the set and loads it, then checks the joined
 * records, the log or the load error. Rows that repeat a key or point to a missing record are
 * logged and loading goes on, while malformed tables stop it with an error naming table and line.
 * Tables must be set before they are installed and installed before loading, and a LogCapture must
 * exist before the step whose messages it checks.
 */
#include <gtest/gtest.h>

#include <limits>

#include "TableFixture.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/bugs/BugData.h"
#include "game/config/ConfigTables.h"
#include "game/localization/LocalLanguage.h"

using engine::LogCapture;
using fixture::Header;
using fixture::Row;
using fixture::Table;

namespace {

// GoogleTest builds a new fixture object for each test, so the tables and the loaded config are
// not shared. The language and the installed resources are static state that outlives the object,
// which is why they are reset by hand.
class ConfigTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalLanguage::Reset();
        tables = fixture::Tables::Minimal();
    }
    void TearDown() override {
        engine::Resources::Reset();
        LocalLanguage::Reset();
    }
    // Installs the fixture and loads every table.
    void Load() {
        // Install has to come first, because LoadAll reads what was installed. ASSERT_TRUE needs a
        // void function and on failure returns from Load only, so the calling test still goes on
        // to its next line.
        tables.Install();
        ASSERT_TRUE(config.LoadAll()) << (config.loadError() ? config.loadError()->Message() : "");
    }
    static std::string WithHeader(std::vector<std::string> lines, std::vector<std::string> rows) {
        lines.insert(lines.end(), rows.begin(), rows.end());
        return Table(lines);
    }
    // Picked when a test gives just the number of header lines. Tests that need real column names
    // pass the header lines themselves.
    static std::string WithHeader(int headerLines, std::vector<std::string> rows) {
        return WithHeader(Header(headerLines), std::move(rows));
    }

    fixture::Tables tables;
    ConfigTables config;
};

}  // namespace

TEST_F(ConfigTablesTest, MinimalSetLoadsAndJoins) {
    Load();
    EXPECT_EQ(config.GameConfig().DailySouvenirsWatchTimes, 3);
    EXPECT_EQ(config.GameConfig().candiesNum, 5);

    // The lookup uses the older number 1001. The supplement table ties it to V2 number 201, and
    // that number is the key for the titles in the language table.
    auto card = config.GetCardData("1001");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->V2ID, "201");
    EXPECT_EQ(card->Title, "Kick");
    EXPECT_EQ(card->TitleCN, "飞踢");
    EXPECT_EQ(card->eAttackAnimation, EAttackAnimation::Attack1);
    EXPECT_EQ(card->eCardCategory, ECardCategory::Knockback);
    ASSERT_TRUE(card->eSoundName.has_value());
    EXPECT_EQ(*card->eSoundName, (std::vector<ESoundName>{ESoundName::FightKick, ESoundName::FightBuff}));
    ASSERT_EQ(card->CardFXData.size(), 1u);
    EXPECT_EQ(card->CardFXData[0].AttackFX, EAttackFX::Kick);
    EXPECT_TRUE(card->ShouldOpponentOuch);

    auto guard = config.GetCardData("1002");
    ASSERT_TRUE(guard);
    EXPECT_FALSE(guard->eSoundName.has_value());  // blank sound cell: no sound array
    ASSERT_EQ(guard->cardEffectData.size(), 1u);
    const CardEffectData& effect = guard->cardEffectData[0];
    EXPECT_EQ(effect.Effect, ECardEffect::Modifier);
    EXPECT_EQ(effect.Modifier.Effect, EModifierEffect::Stats);
    EXPECT_EQ(effect.Modifier.Stats, (FightStats{0, 2, 0}));
    EXPECT_FLOAT_EQ(effect.Modifier.Duration, 5.0f);
    EXPECT_EQ(effect.Modifier.iconName, "EffectDEF3A");  // icon 0

    auto ant = config.GetBug("ant");
    ASSERT_TRUE(ant);
    EXPECT_EQ(ant->Id, 11);
    EXPECT_EQ(ant->DefaultName, "Ant");
    EXPECT_EQ(ant->DefaultNameCN, "蚂蚁");
    EXPECT_EQ(ant->BugType, EBugType::Beetle);
    EXPECT_EQ(ant->FightStats, (FightStats{10, 8, 6}));
    EXPECT_EQ(ant->TerrariumSpotType, ETerrariumSpotType::Ground);
    EXPECT_TRUE(ant->IsTerrariumFighter);
    EXPECT_EQ(ant->CardDataIds, (std::vector<int>{1001, 1002}));  // card V2 → V1
    ASSERT_EQ(ant->CatchData.Distances.size(), 1u);
    EXPECT_EQ(ant->CatchData.Distances[0].DistancePosition, 3);

    // The map does not list its own bugs. The bug table names destinations by number, and loading
    // turns that round into a list of bug ids for each map.
    auto farm = config.GetMap(EDestinationName::Farm);
    ASSERT_TRUE(farm);
    EXPECT_EQ(farm->Name, "Farm");
    EXPECT_EQ(farm->NameCN, "农场");
    EXPECT_EQ(farm->TicketType, ETicket::FarmTicket);
    EXPECT_EQ(farm->MusicName, EMusicName::Farm);
    EXPECT_EQ(farm->BugIds, (std::vector<int>{11, 12}));
    EXPECT_FLOAT_EQ(farm->AdTicketInterval, 4.0f);

    auto klem = config.GetOpponentData(1);
    ASSERT_TRUE(klem);
    EXPECT_EQ(klem->RewardMoney, 50);
    EXPECT_EQ(klem->RewardCandies, 2);
    ASSERT_EQ(klem->bugDatas.size(), 1u);
    EXPECT_EQ(klem->bugDatas[0]->BugsId, 11);
    EXPECT_EQ(klem->bugDatas[0]->IVs(), (FightStats{1, 2, 3}));
    // The opponents are also indexed by season rank, so rank 1 leads to a list of opponent ids.
    EXPECT_EQ(config.SeasonRankOpponentDict().find(1)->size(), 1u);
}

TEST_F(ConfigTablesTest, LookupsOfMissingKeysLogAndGiveNothing) {
    Load();
    // Capturing starts after Load, so the messages found below come from the lookups and not from
    // loading.
    LogCapture log;
    EXPECT_FALSE(config.GetBug("moth"));
    EXPECT_TRUE(log.Contains("GetBug:moth 不存在"));
    EXPECT_FALSE(config.GetCardData("9"));
    EXPECT_TRUE(log.Contains("GetCardData:9 不存在"));
    EXPECT_FALSE(config.GetMap(EDestinationName::Swamp));
    EXPECT_TRUE(log.Contains("GetMap:Swamp 不存在"));
    EXPECT_FALSE(config.GetShop("Hat"));
    EXPECT_TRUE(log.Contains("GetShop:Hat 不存在"));
    EXPECT_FALSE(config.GetOpponentData(77));
    EXPECT_TRUE(log.Contains("GetOpponentData:77 不存在"));
    // Text lookups have no empty optional to return, so a missing key gives an empty string and
    // the log entry is what tells it from a blank text.
    EXPECT_EQ(config.GetLanguageDesc("nokey"), "");
    EXPECT_TRUE(log.Contains("GetLanguageDesc:nokey 不存在"));
    EXPECT_FALSE(config.GetLanguage("Tips2"));  // used unchanged: no lower-casing
    EXPECT_TRUE(log.Contains("GetLanguage:Tips2 不存在"));
    EXPECT_EQ(config.GetBugSpeciesID(999), "");
    EXPECT_TRUE(log.Contains("GetBugSpeciesID--bugIds--:999 不存在"));
    // A missing dialogue group comes back as a null pointer, so callers have to test it before
    // they use the list.
    EXPECT_EQ(config.GetDialogues(5), nullptr);
}

TEST_F(ConfigTablesTest, LanguageDescFollowsTheCurrentLanguage) {
    Load();
    EXPECT_EQ(config.GetLanguageDesc("farm"), "农场");  // Chinese until the language is decided
    // There is no reload after the switch: both texts were loaded together and the language is
    // looked up at the time of the call.
    LocalLanguage::Set(SystemLanguage::English);
    EXPECT_EQ(config.GetLanguageDesc("farm"), "Farm");
}

TEST_F(ConfigTablesTest, SettingsRowsWithEmptyValuesAreIgnored) {
    // This table has one header line. The second Money row is blank and must not reset the 7 read
    // before it, the spaces around 4 are trimmed, and the unknown name is logged without stopping
    // the load.
    tables.Set("其他配置", Table({"字段#-#值", "Money#-#7", "Money#-#", "Honey#-# 4 ", "Unknown#-#1"}));
    LogCapture log;
    Load();
    EXPECT_EQ(config.GameConfig().Money, 7);
    EXPECT_EQ(config.GameConfig().Honey, 4);
    EXPECT_TRUE(log.Contains("没有名为 Unknown 的设置"));
}

TEST_F(ConfigTablesTest, DialoguesComeBackInRowOrderPerGroup) {
    // The last column is the group number. Row 2 belongs to group 8 and sits between the two rows
    // of group 7, so the test shows that rows need not be adjacent to form a group.
    tables.Set("对话表", WithHeader(2, {"1#-#F#-#A#-#甲#-#first#-#一#-#7", "2#-#F#-#B#-#乙#-#other#-#他#-#8",
                                        "3#-#F#-#A#-#甲#-#second#-#二#-#7"}));
    Load();
    const auto* group = config.GetDialogues(7);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->size(), 2u);
    EXPECT_EQ((*group)[0].Dialogue, "first");
    EXPECT_EQ((*group)[1].Dialogue, "second");
}

TEST_F(ConfigTablesTest, DuplicateKeysKeepTheFirstRow) {
    tables.Set("语言表", WithHeader(2, {"farm#-#Farm#-#农场", "farm#-#Ranch#-#牧场", "lake#-#Lake#-#湖泊",
                                        "201#-#Kick#-#飞踢", "202#-#Guard#-#守护", "301#-#Ant#-#蚂蚁",
                                        "302#-#Bee#-#蜜蜂"}));
    // Row takes the column count and then cells by zero-based column, the same numbering that
    // error messages use. The first two rows differ in column 0 but share V2 number 201 in column
    // 16. The V2 number is the key here, so 1009 is dropped although its own number is unique.
    tables.Set("卡片属性配置补充表(老表)",
               WithHeader(2, {Row(17, {{0, "1001"}, {3, "first"}, {6, "Attack1"}, {7, "0"}, {8, "0"}, {9, "0"},
                                       {11, "1"}, {16, "201"}}),
                              Row(17, {{0, "1009"}, {3, "second"}, {6, "Attack1"}, {7, "0"}, {8, "0"}, {9, "0"},
                                       {11, "1"}, {16, "201"}}),
                              Row(17, {{0, "1002"}, {6, "Attack2"}, {7, "0"}, {8, "0"}, {9, "0"}, {11, "2"},
                                       {16, "202"}})}));
    // Duplicates are reported while loading, so the capture has to start before Load.
    LogCapture log;
    Load();
    EXPECT_TRUE(log.Contains("InitLanguage--Key重复farm"));
    EXPECT_EQ(config.GetLanguage("farm")->English, "Farm");
    EXPECT_TRUE(log.Contains("卡片配置信息补充表(老表)，v2id=201 重复"));
    EXPECT_EQ(config.GetCardData("1001")->Description, "first");
    EXPECT_FALSE(config.ICardDatas().contains("1009"));
}

TEST_F(ConfigTablesTest, TableSavedWithLfOnlyLoadsEmpty) {
    // Without a CR LF the whole text is a single line. That line falls within the two header
    // lines, so no row is left and the load still succeeds with an empty table.
    tables.Set("对话表", "h0\nh1\n1#-#F#-#A#-#甲#-#x#-#x#-#7\n");
    Load();
    EXPECT_EQ(config.GetDialogues(7), nullptr);
}

TEST_F(ConfigTablesTest, ShopReadsLevelTextsAndBookCosts) {
    std::vector<std::string> book = {"等级#-#花费"};
    // Writes ten costs, level 1 costing 100 up to level 10 costing 1000. Level n lands at index n
    // - 1, and indexes 10 to 48 have no row and stay 0.
    for (int i = 1; i <= 10; ++i) book.push_back(std::to_string(i) + "#-#" + std::to_string(i * 100));
    tables.Set("昆虫书升级配置", Table(book));
    Load();
    auto boots = config.GetShop("Boots");
    ASSERT_TRUE(boots);
    EXPECT_EQ(boots->Type, EPlayerEquipment::Boots);
    EXPECT_EQ(boots->LevelUpDescriptions, (std::vector<std::string>{"Lake", "Forest"}));
    EXPECT_EQ(boots->LevelUpDescriptionsCN, (std::vector<std::string>{"湖泊", "森林"}));
    EXPECT_EQ(boots->LevelUpCosts, (std::vector<int>{10, 20}));
    auto bookShop = config.GetShop("Book");
    ASSERT_EQ(bookShop->LevelUpCosts.size(), 49u);  // the cost table replaces column 10
    EXPECT_EQ(bookShop->LevelUpCosts[0], 100);
    EXPECT_EQ(bookShop->LevelUpCosts[9], 1000);
    EXPECT_EQ(bookShop->LevelUpCosts[10], 0);
    EXPECT_EQ(bookShop->LevelUpCosts[48], 0);
}

TEST_F(ConfigTablesTest, BookCostsNeverReadTheLastLine) {
    // The text splits into h, 1#-#5 and 2#-#6. The final piece is left out because in a table that
    // ends with CR LF it is just the empty remainder. A cost row therefore needs a CR LF after it
    // to count.
    tables.Set("昆虫书升级配置", "h\r\n1#-#5\r\n2#-#6");  // no trailing CR LF: "2#-#6" is the last line
    Load();
    EXPECT_EQ(config.GetShop("Book")->LevelUpCosts[0], 5);
    EXPECT_EQ(config.GetShop("Book")->LevelUpCosts[1], 0);
}

TEST_F(ConfigTablesTest, SeasonRanksWithoutStarNumberHaveNoLimit) {
    // Column 2 holds the star number. Row 2 leaves it blank and row 3 has the word many; both mean
    // no limit and neither stops the load. A readable number that is too large is treated
    // differently and is an error, as the malformed cases show.
    tables.Set("段位配置", WithHeader(2, {"1#-#A#-#3#-#0#-#105001=10#-##-##-#1#-#2", "2#-#B#-##-#5#-##-##-##-#1#-#3",
                                          "3#-#C#-#many#-#5#-##-##-##-#2#-#3"}));
    Load();
    const auto& ranks = config.SeasonRankConfigDict();
    EXPECT_EQ(ranks.find(1)->StarMax, 3);
    EXPECT_EQ(ranks.find(2)->StarMax, std::numeric_limits<int>::max());
    EXPECT_EQ(ranks.find(3)->StarMax, std::numeric_limits<int>::max());
    // The reward stays as the unparsed expression text.
    EXPECT_EQ(ranks.find(1)->RankReward, "105001=10");
}

TEST_F(ConfigTablesTest, OpponentTeamsTakeNamesAndShinyLevelsPerBug) {
    // Columns 14 to 19 are parallel lists with one item per team member, so three bugs need three
    // items in each. The second row repeats id 5 with another team, and the third has no team at
    // all.
    tables.Set("对手配置表",
               WithHeader(fixture::OpponentTableHeader(), {Row(23, {{0, "5"}, {2, "Boss"}, {4, "9"}, {5, "1"}, {6, "1"}, {7, "0"}, {8, "0"}, {9, "One"}, {10, "一号"}, {14, "11|12|11"},
                                       {15, "1|2|3"}, {16, "0|0|0"}, {17, "0|0|0"}, {18, "0|0|0"}, {19, "0|1|3"},
                                       {20, "105002=4|105007=9"}, {21, "2"}, {22, "3"}}),
                              Row(23, {{0, "5"}, {14, "11"}}),
                              Row(23, {{0, "6"}})}));  // no bugs: skipped
    LogCapture log;
    Load();
    EXPECT_TRUE(log.Contains("InitOpponentDatas--OpponentDatas--Key重复oid=5"));
    EXPECT_FALSE(config.OpponentDatas().contains(6));
    auto boss = config.GetOpponentData(5);
    ASSERT_TRUE(boss);
    EXPECT_TRUE(boss->IsBoss);
    // Column 20 is a reward expression: 105002=4 gives the four candies, and money is 0 because
    // the expression does not contain 105001.
    EXPECT_EQ(boss->RewardMoney, 0);
    EXPECT_EQ(boss->RewardCandies, 4);
    EXPECT_EQ(boss->RewardBadge, 2);
    ASSERT_EQ(boss->bugDatas.size(), 3u);
    // The opponent has one pair of names, and it goes to the first bug of the team. The others get
    // empty names.
    EXPECT_EQ(boss->bugDatas[0]->DisplayNameEnglish(), "One");
    EXPECT_EQ(boss->bugDatas[0]->DisplayNameChinese(), "一号");
    EXPECT_EQ(boss->bugDatas[1]->DisplayNameEnglish(), "");
    EXPECT_EQ(boss->bugDatas[2]->DisplayNameChinese(), "");
    // Column 19 is 0|1|3. Zero means not shiny, and any larger value tested here gives a shiny
    // level one lower: 1 becomes level 0 and 3 becomes level 2.
    EXPECT_FALSE(boss->bugDatas[0]->IsShiny());
    EXPECT_TRUE(boss->bugDatas[1]->IsShiny());
    EXPECT_EQ(boss->bugDatas[1]->ShinyLevel(), 0);
    EXPECT_TRUE(boss->bugDatas[2]->IsShiny());
    EXPECT_EQ(boss->bugDatas[2]->ShinyLevel(), 2);
    EXPECT_EQ(boss->bugDatas[2]->Level(), 3);
    EXPECT_NE(boss->bugDatas[0], boss->bugDatas[2]);  // one bug instance per item
    // The repeated row with id 5 adds nothing to the rank's list, so the id appears once.
    EXPECT_EQ(*config.SeasonRankOpponentDict().find(3), (std::vector<int>{5}));
}

TEST_F(ConfigTablesTest, CatchZonesFollowTheirIndexNotTheRowOrder) {
    // Column 0 is the group, column 5 the number of zones and column 6 the zone's index. The first
    // row of a group sets the count and the distance position: group 1 gets three zones and
    // position 4, and the zeros in its later rows do not overwrite them. The rows arrive with
    // indexes 2, 0 and 1.
    tables.Set("捉虫数据表", WithHeader(2, {"1#-#4#-#1#-#0.9#-#0.1#-#3#-#2", "1#-#0#-#0#-#0.1#-#0.2#-#0#-#0",
                                            "1#-#0#-#1#-#0.5#-#0.3#-#0#-#1", "2#-#1#-#1#-#0.5#-#0.5#-#2#-#1"}));
    // Column 10 lists the catch groups of a bug. For ant these are 1, 3 and 2, and no row defines
    // group 3.
    tables.Set("虫子配置补充表(老表)",
               WithHeader(2, {Row(21, {{0, "11"}, {1, "ant"}, {10, "1|3|2"}, {17, "Ground"}, {18, "0"}, {20, "301"}}),
                              Row(21, {{0, "12"}, {1, "bee"}, {10, "1"}, {17, "Air"}, {18, "0"}, {20, "302"}})}));
    LogCapture log;
    Load();
    const auto& distances = config.GetBug("ant")->CatchData.Distances;
    ASSERT_EQ(distances.size(), 3u);
    EXPECT_EQ(distances[0].DistancePosition, 4);  // from the group's first row
    ASSERT_EQ(distances[0].Zones.size(), 3u);
    EXPECT_FLOAT_EQ(distances[0].Zones[0].Position, 0.1f);
    EXPECT_FLOAT_EQ(distances[0].Zones[1].Position, 0.5f);
    EXPECT_FLOAT_EQ(distances[0].Zones[2].Position, 0.9f);
    EXPECT_TRUE(distances[0].Zones[2].IsCatch);
    EXPECT_TRUE(log.Contains("Bugs表，GroupID=3 在CatchData中不存在"));
    // The unknown group still takes its place as an empty distance. Without it group 2 would move
    // from index 2 to index 1.
    EXPECT_TRUE(distances[1].Zones.empty());
    EXPECT_EQ(distances[1].DistancePosition, 0);
    // The count in column 5 is 2, but the group's one row has index 1. Zone 0 therefore exists
    // with its default values.
    ASSERT_EQ(distances[2].Zones.size(), 2u);  // zone 0 of group 2 is filled by no row
    EXPECT_FALSE(distances[2].Zones[0].IsCatch);
    EXPECT_FLOAT_EQ(distances[2].Zones[0].DefaultSize, 0.0f);
}

TEST_F(ConfigTablesTest, CardEffectsUseZeroForShortOptionalLists) {
    // The first card has two effects in column 9. Column 18 gives a value for both, while columns
    // 19 and 20 hold one item each. Those two lists may be short, and the second effect then falls
    // back to 0 and to no icon.
    tables.Set("卡片属性配置",
               WithHeader(fixture::CardTableHeader(), {Row(21, {{0, "201"}, {4, "2"}, {6, "3"}, {7, "0"}, {8, "1|0"}, {9, "103005|103001"},
                                       {11, "0|1"}, {13, "0|1"}, {14, "0|0"}, {15, "0|0"}, {16, "0|1"}, {17, "0|3"},
                                       {18, "1.5|2.5"}, {19, "0.7"}, {20, "99"}, {5, "0"}}),
                              Row(21, {{0, "202"}, {4, "1"}, {5, "1"}, {6, "1"}, {7, "0"}, {8, "0"}, {9, "103001"},
                                       {11, "1"}, {13, "0"}, {14, "2"}, {15, "0"}, {16, "0"}, {17, "5"}})}));
    Load();
    const auto& effects = config.GetCardData("1001")->cardEffectData;
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_TRUE(effects[0].IsOnOpponent);
    EXPECT_FALSE(effects[1].IsOnOpponent);
    EXPECT_FLOAT_EQ(effects[0].FloatParam2, 0.7f);
    EXPECT_FLOAT_EQ(effects[1].FloatParam1, 2.5f);
    EXPECT_FLOAT_EQ(effects[1].FloatParam2, 0.0f);
    EXPECT_EQ(effects[0].Modifier.iconName, "99");  // names no member: the number itself
    EXPECT_EQ(effects[1].Modifier.iconName, "");    // icon list too short: none
    EXPECT_TRUE(effects[1].Modifier.IsPermanent);
    // This row has no icon cell, which also gives an empty name. An icon of 0 is different: it
    // names a real icon, as the minimal set shows.
    EXPECT_EQ(config.GetCardData("1002")->cardEffectData[0].Modifier.iconName, "");
}

// The cards table is read by its header names: columns that trade places are still read as
// what they are, and a header that lacks a column stops the loading and names the column.
TEST_F(ConfigTablesTest, CardColumnsAreFoundByTheirHeaderNames) {
    // A copy of the header that is changed in place below; the rows are then written to match it.
    std::vector<std::string> header = fixture::CardTableHeader();
    const auto swap = [&header](const std::string& a, const std::string& b) {
        std::string& line = header[0];
        const std::size_t i = line.find(a), j = line.find(b);
        ASSERT_TRUE(i != std::string::npos && j != std::string::npos && i < j);
        // The later name is replaced first. The two names differ in length, so replacing the
        // earlier one first would shift the text and make j point to the wrong place.
        line.replace(j, b.size(), a);
        line.replace(i, a.size(), b);
    };
    swap("能量消耗", "参数1");  // the cost stands in column 18 and the first parameter in column 4
    // The cells follow the swapped header: 2 in column 18 is the cost and 0.3 in column 4 is the
    // parameter. Reading by fixed position would take 0.3 for the cost.
    tables.Set("卡片属性配置",
               WithHeader(header, {Row(21, {{0, "201"}, {18, "2"}, {5, "0"}, {6, "3"}, {7, "1"}, {8, "1"}, {9, "103005"},
                                            {11, "0"}, {13, "0"}, {14, "0"}, {15, "0"}, {16, "0"}, {17, "0"}, {4, "0.3"}}),
                                   Row(21, {{0, "202"}, {18, "1"}, {5, "1"}, {6, "1"}, {7, "0"}, {8, "0"}, {9, "103001"},
                                            {11, "1"}, {13, "0"}, {14, "2"}, {15, "0"}, {16, "0"}, {17, "5"}, {20, "0"}})}));
    Load();
    EXPECT_EQ(config.GetCardData("1001")->Cost, 2);
    EXPECT_FLOAT_EQ(config.GetCardData("1001")->cardEffectData[0].FloatParam1, 0.3f);

    std::vector<std::string> renamed = fixture::CardTableHeader();
    renamed[0].replace(renamed[0].find("能量消耗"), std::string("能量消耗").size(), "消耗");
    tables.Set("卡片属性配置", WithHeader(renamed, {}));
    // Calls Install directly, since Load would fail the test when LoadAll returns false.
    tables.Install();
    // A new object keeps the expected error apart from the tables that config has already loaded.
    ConfigTables fresh;
    EXPECT_FALSE(fresh.LoadAll());
    ASSERT_TRUE(fresh.loadError().has_value());
    EXPECT_EQ(fresh.loadError()->Message(), "配置表错误: 卡片属性配置 第1行: 表头缺少列 能量消耗");
}

TEST_F(ConfigTablesTest, SpeciesInTwoDestinationsAreListedInBugTableOrder) {
    tables.Set("语言表", WithHeader(2, {"farm#-#Farm#-#农场", "lake#-#Lake#-#湖泊", "201#-#Kick#-#飞踢",
                                        "202#-#Guard#-#守护", "301#-#Ant#-#蚂蚁", "302#-#Bee#-#蜜蜂"}));
    // Bug 302 stands before 301, and the two list their destinations in opposite order. Both maps
    // must still give 12 before 11, so the order of the bug rows decides and not the order inside
    // column 11.
    tables.Set("虫子配置",
               WithHeader(fixture::BugTableHeader(), {Row(15, {{0, "302"}, {4, "1"}, {5, "2"}, {6, "1"}, {7, "1"}, {8, "1"}, {10, "1"},
                                       {11, "102002|102001"}, {12, "1"}, {13, "2"}, {14, "201"}}),
                              Row(15, {{0, "301"}, {4, "2"}, {5, "1"}, {6, "1"}, {7, "1"}, {8, "1"}, {10, "1"},
                                       {11, "102001|102002"}, {12, "1"}, {13, "2"}, {14, "777"}})}));
    // The third row repeats Farm with boot level 9. It is logged and dropped, so the level stays
    // 1.
    tables.Set("地图配置表",
               WithHeader(fixture::MapTableHeader(), {"102001#-#Farm#-#农场#-#1#-#1#-#3#-#1#-#50#-#0#-#0#-#0#-#Farm#-#FarmTicket#-#Farm#-#3#-#4",
                              "102002#-#Lake#-#湖#-#2#-#2#-#5#-#1#-#80#-#1#-#0#-#0#-#Lake#-#LakeTicket#-#Lake#-#3#-#4",
                              "102001#-#Farm#-#农场#-#9#-#1#-#3#-#1#-#50#-#0#-#0#-#0#-#Farm#-#FarmTicket#-#Farm#-#3#-#4"}));
    LogCapture log;
    Load();
    EXPECT_TRUE(log.Contains("地图配置表，eDestinationName=Farm 重复"));
    EXPECT_EQ(config.GetMap(EDestinationName::Farm)->RequiredBootLevel, 1);
    EXPECT_EQ(config.GetMap(EDestinationName::Farm)->BugIds, (std::vector<int>{12, 11}));
    EXPECT_EQ(config.GetMap(EDestinationName::Lake)->BugIds, (std::vector<int>{12, 11}));
    // The map row says 湖 and the language table says 湖泊; the language table wins.
    EXPECT_EQ(config.GetMap(EDestinationName::Lake)->NameCN, "湖泊");
    EXPECT_TRUE(log.Contains("CardData表，CardId=777 在iCardDatas中不存在"));
    // A card number that cannot be resolved leaves a 0 in the list instead of shortening it, so
    // code that walks these ids has to expect 0.
    EXPECT_EQ(config.GetBug("ant")->CardDataIds, (std::vector<int>{0}));
}

TEST_F(ConfigTablesTest, SpeciesNumberLooksAtV2NumbersFirst) {
    // bee's V2 number is ant's V1 number.
    tables.Set("虫子配置补充表(老表)",
               WithHeader(2, {Row(21, {{0, "302"}, {1, "ant"}, {10, "1"}, {17, "Ground"}, {18, "0"}, {20, "301"}}),
                              Row(21, {{0, "12"}, {1, "bee"}, {10, "1"}, {17, "Air"}, {18, "0"}, {20, "302"}})}));
    Load();
    // 302 matches bee by V2 before ant's V1 number is considered. 12 is no V2 number, so the
    // search falls back to V1 and finds bee again.
    EXPECT_EQ(config.GetBugSpeciesID(302), "bee");
    EXPECT_EQ(config.GetBugSpeciesID(12), "bee");
    EXPECT_EQ(config.GetBugSpeciesID(301), "ant");
}

TEST_F(ConfigTablesTest, RepeatedSpeciesAreLoggedAndSkipped) {
    // Both species claim V1 number 11. The second row is skipped as a whole, so bee cannot be
    // found by name either.
    tables.Set("虫子配置补充表(老表)",
               WithHeader(2, {Row(21, {{0, "11"}, {1, "ant"}, {10, "1"}, {17, "Ground"}, {18, "0"}, {20, "301"}}),
                              Row(21, {{0, "11"}, {1, "bee"}, {10, "1"}, {17, "Air"}, {18, "0"}, {20, "302"}})}));
    // A table with only its header lines is valid and loads as empty.
    tables.Set("地图配置表", WithHeader(fixture::MapTableHeader(), {}));
    LogCapture log;
    Load();
    EXPECT_TRUE(log.Contains("Bugs表，bugsId=11 重复"));
    EXPECT_FALSE(config.BugsDict().contains("bee"));
}

TEST_F(ConfigTablesTest, ReloadingATableReplacesItsContent) {
    Load();
    // One row replaces the whole language table. Since the first row of a key wins, farm would
    // still read Farm if the old entries were not cleared before reading.
    tables.Set("语言表", WithHeader(2, {"farm#-#Meadow#-#草地"}));
    tables.Install();
    // Reloads this one table; records joined from it earlier are not checked here.
    ASSERT_TRUE(config.InitLanguage());
    EXPECT_EQ(config.Languages().size(), 1u);
    EXPECT_EQ(config.GetLanguage("farm")->English, "Meadow");
}

// A table that does not have the shape the loaders need stops loading with one line naming the
// table and the line.
TEST_F(ConfigTablesTest, MalformedTablesNameTableAndLine) {
    struct Case {
        // The table whose text is replaced. The error may name another one: when the language
        // table lacks farm, it is the map table that reports the missing name.
        const char* table;
        std::string text;
        // Looked for as a part of the message, so a case may leave out the beginning or the end.
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"虫子配置",
         WithHeader(fixture::BugTableHeader(), {Row(15, {{0, "301"}, {4, "2"}, {5, "1"}, {6, "10"}, {7, "8"}, {8, "6"}, {10, "1"},
                                 {11, "102001"}, {12, "1.0"}, {13, "2.0"}, {14, "201"}}),
                        Row(15, {{0, "302"}, {4, "1"}, {5, "2"}, {6, "strong"}, {7, "9"}, {8, "7"}, {10, "1"},
                                 {11, "102001"}, {12, "1.5"}, {13, "2.5"}, {14, "201"}})}),
         "配置表错误: 虫子配置 第5行: 列6不是整数: 'strong'"},
        {"卡片特效表", WithHeader(2, {"1#-#Kick#-#1", "2#-#Sparkle#-#0"}),
         "配置表错误: 卡片特效表 第4行: 列1 'Sparkle' 不是 EAttackFX 的成员"},
        {"地图配置表", WithHeader(fixture::MapTableHeader(), {"102001#-#Farm#-#农场#-#1"}), "配置表错误: 地图配置表 第3行: 缺少列4"},
        {"卡片属性配置补充表(老表)",
         WithHeader(2, {Row(17, {{0, "1001"}, {6, "Attack1"}, {7, "0"}, {8, "0"}, {9, "0"}, {11, "5"}, {16, "201"}})}),
         "配置表错误: 卡片属性配置补充表(老表) 第3行: 卡片特效 5 在卡片特效表中不存在"},
        {"虫子配置补充表(老表)",
         WithHeader(2, {Row(21, {{0, "11"}, {1, "ant"}, {10, "1"}, {17, "Ground"}, {18, "0"}, {20, "301"}}),
                        Row(21, {{0, "12"}, {1, "bee"}, {10, "1"}, {17, "Sky"}, {18, "0"}, {20, "302"}})}),
         "配置表错误: 虫子配置补充表(老表) 第4行: 列17 'Sky' 不是 ETerrariumSpotType 的成员"},
        {"捉虫数据表", WithHeader(2, {"1#-#3#-#0#-#0.2#-#0.3#-#2#-#2"}), "配置表错误: 捉虫数据表 第3行: 区域序号 2"},
        // one bad number is reported, never allocated or overflowed
        {"捉虫数据表", WithHeader(2, {"1#-#3#-#0#-#0.2#-#0.3#-#2000000000#-#0"}),
         "配置表错误: 捉虫数据表 第3行: 列5的值 2000000000 超出范围 0 到 64"},
        {"捉虫数据表", WithHeader(2, {"1#-#3#-#0#-#nan#-#0.3#-#2#-#0"}), "配置表错误: 捉虫数据表 第3行: 列3不是数字: 'nan'"},
        {"段位配置", WithHeader(2, {"1#-#A#-##-#0#-#105001=10#-##-##-#1#-#2147483647"}),
         "配置表错误: 段位配置 第3行: 列8的值 2147483647 超出范围 0 到 1000"},
        {"段位配置", WithHeader(2, {"1#-#A#-#2147483647#-#0#-##-##-##-#1#-#2"}), "第3行: 列2的值 2147483647 超出范围"},
        {"段位配置", WithHeader(2, {"1#-#A#-#3#-#0#-##-##-##-#+-1#-#2"}), "第3行: 列7不是整数: '+-1'"},
        {"段位配置", WithHeader(2, {std::string("1#-#A#-#3#-#0#-##-##-##-#") + std::string(100000, '7') + "\x01#-#2"}),
         "第3行: 列7不是整数: '" + std::string(60, '7') + "...'"},
        {"语言表", WithHeader(2, {"lake#-#Lake#-#湖泊", "201#-#Kick#-#飞踢", "202#-#Guard#-#守护", "301#-#Ant#-#蚂蚁",
                                  "302#-#Bee#-#蜜蜂"}),
         "配置表错误: 地图配置表 第3行: 目的地名称 Farm"},  // fine until the destination needs its name
        {"对手配置表", WithHeader(fixture::OpponentTableHeader(), {Row(23, {{0, "1"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "0"}, {8, "0"}, {21, "0"}, {22, "0"}, {14, "11|12"}, {15, "1"}, {16, "0|0"}, {17, "0|0"},
                                               {18, "0|0"}, {19, "0|0"}})}),
         "配置表错误: 对手配置表 第4行: 列15只有1项，至少需要2项"},
        {"商店表", WithHeader(2, {"Boots#-#Shoes#-#a#-#b#-#c#-#d#-##-##-#e#-#f#-#1"}),
         "配置表错误: 商店表 第3行: 列1 'Shoes' 不是 EPlayerEquipment 的成员"},
    };
    for (const Case& c : cases) {
        // Each case starts again from the minimal set, so the replaced table is the one difference
        // from a set that loads.
        fixture::Tables broken = fixture::Tables::Minimal();
        broken.Set(c.table, c.text);
        broken.Install();
        ConfigTables fresh;
        // A new capture per case lets the count below start from zero.
        LogCapture log;
        EXPECT_FALSE(fresh.LoadAll()) << c.table;
        // Stops the test here if there is no error, because the next line reads the error's
        // message.
        ASSERT_TRUE(fresh.loadError().has_value()) << c.table;
        EXPECT_NE(fresh.loadError()->Message().find(c.expected), std::string::npos)
            << c.table << ": " << fresh.loadError()->Message();
        // A failed load logs a single error line: the first problem ends the loading and is not
        // reported again further up.
        EXPECT_EQ(log.Count("配置表错误"), 1) << c.table;
    }
}

TEST_F(ConfigTablesTest, MissingTableIsReportedByName) {
    tables.Remove("对话表");
    // Installs without the Load helper because this load has to fail.
    tables.Install();
    EXPECT_FALSE(config.LoadAll());
    ASSERT_TRUE(config.loadError());
    // The error keeps the table's plain name apart from the resource path, so the message can show
    // which table is absent as well as where it was looked for.
    EXPECT_EQ(config.loadError()->table, "对话表");
    EXPECT_NE(config.loadError()->Message().find("找不到表的资源 ConfigV2/"), std::string::npos);
}
