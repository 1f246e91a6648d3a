// Bugs read through the real table loader, fed with small fixture tables.
#include <gtest/gtest.h>

#include "../config/TableFixture.h"
#include "BugsTestWorld.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/config/ConfigManager.h"
#include "game/fight/CardDataObject.h"

using engine::LogCapture;

namespace {

// Replaces the hand-built species with ones read from tables, so tests here depend on the rows in
// SetUp. The registry gets species but no cards; a test that needs cards must call SetupFromTables
// itself.
class BugTablesTest : public bugstest::BugsTestWorld {
protected:
    // Order matters: the base class creates the bug registry, the tables must be installed before
    // LoadAll reads them, and species can be built only from loaded tables.
    void SetUp() override {
        BugsTestWorld::SetUp();
        fixture::Tables tables = fixture::Tables::Minimal();
        // Rows are key, English text, Chinese text, after two heading rows. Setting a table
        // replaces the minimal one, so these capitalised words are the ones the tests expect.
        tables.Set("语言表", fixture::Table({"h0", "h1", "farm#-#Farm#-#农场", "201#-#Kick#-#飞踢", "202#-#Guard#-#守护",
                                             "301#-#Ant#-#蚂蚁", "302#-#Bee#-#蜜蜂", "excited#-#Excited#-#兴奋",
                                             "funny#-#Funny#-#滑稽", "weird#-#Weird#-#古怪", "calm#-#Calm#-#冷静",
                                             "happy#-#Happy#-#开心", "tiny#-#Tiny#-#迷你", "small#-#Small#-#小",
                                             "average#-#Average#-#中等", "big#-#Big#-#大", "huge#-#Huge#-#巨大",
                                             "gain#-#Get#-#获得"}));
        // Each row is a level followed by costs from Common to Legendary.
        tables.Set("虫子升级消耗糖果配置表",
                   fixture::Table({"h0", "h1", "1#-#10#-#20#-#30#-#40#-#50", "2#-#11#-#21#-#31#-#41#-#51",
                                   "3#-#12#-#22#-#32#-#42#-#52"}));
        // This table has one heading row where the cost table has two. The price tests rely on
        // exactly two rows here and three there, since the fallback row depends on the count.
        tables.Set("虫子售价配置表", fixture::Table({"h0", "1#-#1#-#2#-#3#-#4#-#5", "2#-#6#-#7#-#8#-#9#-#10"}));
        tables.Install();
        auto* go = engine::GameObject::Create("ConfigManager");
        _config = go->AddComponent<ConfigManager>();
        ASSERT_TRUE(_config->LoadAll());
        _bugs->_bugsData = BugsManager::SpeciesFromTables(*_config);
    }
    void TearDown() override {
        engine::Resources::Reset();
        BugsTestWorld::TearDown();
    }
    ConfigManager* _config = nullptr;
};

TEST_F(BugTablesTest, SpeciesReadTheirRecordOnFirstUse) {
    ASSERT_EQ(BugsManager::BugsData().size(), 2u);
    auto ant = BugsManager::GetBugDataObjectByID("ant");
    ASSERT_NE(ant, nullptr);
    EXPECT_EQ(ant->Id(), 11);
    EXPECT_EQ(ant->DefaultName(), "Ant");
    EXPECT_TRUE(ant->IsBeetle());
    EXPECT_EQ(ant->BaseFightStats(), (FightStats{10, 8, 6}));
    EXPECT_EQ(ant->TerrariumSpotType(), ETerrariumSpotType::Ground);
    EXPECT_EQ(BugsManager::GetBugDataObjectByID("nobody"), nullptr);
}

// A card that can't be found keeps its place as a null entry, so the list is as long as the
// species' list of ids and callers must check each entry. The log is captured first because the
// list is built when Cards() is called.
TEST_F(BugTablesTest, ACardIdWithoutACardLeavesAnEmptyEntryAndLogs) {
    LogCapture log;
    const auto& cards = BugsManager::GetBugDataObjectByID("ant")->Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0], nullptr);
    EXPECT_TRUE(log.Contains("--BugDataObject->Cards->CardId=1001 BugsManager中不存在这个ID的卡片数据"));
}

TEST_F(BugTablesTest, RegistryBuiltFromTheTablesFindsEveryCard) {
    _bugs->SetupFromTables(*_config);
    ASSERT_EQ(BugsManager::Cards().size(), 2u);
    const auto& cards = BugsManager::GetBugDataObjectByID("ant")->Cards();
    ASSERT_EQ(cards.size(), 2u);
    // The species and the registry hand out the same card object, not equal copies.
    EXPECT_EQ(cards[0], BugsManager::GetCardDataObjectByID(1001));
    EXPECT_EQ(cards[1]->CardDataId(), 1002);
    EXPECT_EQ(BugsManager::GetCardDataObjectByID(999), nullptr);
    auto bug = bugstest::BugsTestWorld::MakeBug(BugsManager::GetBugDataObjectByID("ant"));
    // The bug joins the collection before it is selected; its two cards then make up the fight
    // team's cards.
    CollectionManager::AddBug(bug);
    CollectionManager::SelectBug(bug);
    EXPECT_EQ(CollectionManager::GetFightTeamCards().size(), 2u);
}

// Table number 12 leads to "bee", while 11 is "ant". No species is set by hand, so the first
// DataObject() call has to find it.
TEST_F(BugTablesTest, OpponentBugFindsItsSpeciesByNumber) {
    BugData opponent(12, 3, {1, 1, 1}, "Buzz", "嗡嗡", false, 0);
    ASSERT_NE(opponent.DataObject(), nullptr);
    EXPECT_EQ(opponent.DataObject()->BugSpeciesID(), "bee");
    LocalLanguage::Set(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(opponent.DisplayName(), "嗡嗡");
}

TEST_F(BugTablesTest, PricesComeFromTheLevelTables) {
    ASSERT_EQ(_config->BuglevelSellDict().size(), 2u);
    ASSERT_EQ(_config->BuglevelUpCostDict().size(), 3u);
    // A level 2 Uncommon bug reads the second price column of row 2: 7 to sell, 21 to level up. At
    // level 5 the sell price drops to 2, because the fallback is row 1.
    auto bug = bugstest::BugsTestWorld::MakeBug(BugsManager::GetBugDataObjectByID("bee"), 2);
    EXPECT_EQ(bug->Rarity(), EBugRarity::Uncommon);
    EXPECT_EQ(bug->SellPrice(), 7);
    EXPECT_EQ(bug->LevelUpCost(), 21);
    bug->SetLevel(5);  // no row 5: the row keyed (row count − 1)
    EXPECT_EQ(bug->SellPrice(), 2);     // two rows: row 1
    EXPECT_EQ(bug->LevelUpCost(), 21);  // three rows: row 2
}

TEST_F(BugTablesTest, LevelUpPaysTheCostOfTheCurrentLevel) {
    auto bug = bugstest::BugsTestWorld::MakeBug(BugsManager::GetBugDataObjectByID("ant"), 1);
    PlayerData::ChangeCandies(25);
    int notified = 0;
    // The listener is added after the 25 candies are given, so it counts only the payment. That
    // payment is 10, the level 1 cost, leaving 15; charging the level 2 cost of 11 would leave 14.
    PlayerData::OnCandiesChangedEvent().Add([&] { ++notified; });
    bug->LevelUp(false, PlayerData::PayCandies);
    EXPECT_EQ(bug->Level(), 2);
    EXPECT_EQ(PlayerData::Candies(), 15);
    EXPECT_EQ(notified, 1);
}

TEST_F(BugTablesTest, PersonalityAndSizeWordsAreLocalisedTexts) {
    auto ant = BugsManager::GetBugDataObjectByID("ant");
    const std::set<std::string> personalities{"Excited", "Funny", "Weird", "Calm", "Happy"};
    std::set<std::string> seen;
    // Comparing whole sets means every personality must turn up within 100 draws and no
    // untranslated key may slip in.
    for (int i = 0; i < 100; ++i) {
        BugData bug;
        bug.Initialize(ant, false);
        seen.insert(bug.Personality());
    }
    EXPECT_EQ(seen, personalities);

    struct Case {
        FightStats ivs;
        const char* word;
    };
    // Ant: 1 to 2 cm, individual values up to 5 each; the word follows the place in that range.
    const Case cases[] = {{{0, 0, 0}, "Tiny"},      // 1.0 cm, the bottom of the range
                          {{2, 2, 1}, "Small"},     // 1.33 cm
                          {{3, 3, 3}, "Average"},   // 1.6 cm
                          {{5, 5, 5}, "Huge"}};     // 2.0 cm, the top
    // Individual values 2, 2, 1 add up to 5 of 15, a third of the range, which lies in the second
    // of five even bands and gives "Small".
    for (const Case& c : cases)
        EXPECT_EQ(bugstest::BugsTestWorld::MakeBug(ant, 1, c.ivs)->GetSizeComment(), c.word);
}

}  // namespace
