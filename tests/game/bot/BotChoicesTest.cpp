// The balanced player's choices on the shipped tables: a team of the strongest bugs with the rest
// sold, candies bought only with money nothing else waits for, after a lost fight the money
// going to the team's levels first, and a player short of a visit's tickets finding the coins.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../catching/CaptureFixture.h"
#include "game/bot/BotChoices.h"
#include "game/bugs/BugDataObject.h"
#include "game/bugs/BugsManager.h"
#include "game/bugs/BugsParams.h"
#include "game/collection/CollectionManager.h"
#include "game/player/GameClock.h"
#include "game/player/PlayerData.h"

namespace {

class BotChoicesTest : public capturetest::CaptureTest {
protected:
    static BugDataPtr Own(const char* species, int level) {
        BugDataObjectPtr kind = BugsManager::GetBugDataObjectByID(species);
        EXPECT_NE(kind, nullptr) << species;
        auto bug = std::make_shared<BugData>();
        bug->Initialize(kind, false);
        bug->SetLevel(level);
        CollectionManager::AddBug(bug);
        return bug;
    }
    static void Hold(int money, int candies) {
        SetPlayer([&](PlayerSaveData& p) {
            p.Money = money;
            p.Candies = candies;
        });
    }
    void SetUp() override {
        CaptureTest::SetUp();
        CollectionManager::LoadSave(CollectionManagerSaveData{});
        for (const char* species : {"SevenSpotLadybird", "HoneyBee", "BuffTailedBumblebee", "CabbageWhite", "HouseFly"})
            Own(species, 1);
    }
};

TEST_F(BotChoicesTest, TheThreeStrongestMakeTheTeamAndTheRestAreSoldForCandies) {
    Hold(0, 0);
    const BotChoices::TeamChange change = BotChoices::KeepTeam(true);
    EXPECT_EQ(CollectionManager::FightTeam().size(), 3u);
    EXPECT_EQ(CollectionManager::Bugs().size(), 3u);
    EXPECT_EQ(change.sold, 2);
    EXPECT_EQ(change.candiesFromSales, PlayerData::Candies());
    EXPECT_GT(change.candiesFromSales, 0);

    // Without selling, the team is the same and nobody leaves.
    Own("HouseFly", 1);
    EXPECT_EQ(BotChoices::KeepTeam(false).sold, 0);
    EXPECT_EQ(CollectionManager::Bugs().size(), 4u);
}

// The balance report's other kinds of player: the casual one keeps six and fields three of its
// best five; the no-honey-bee one never fields a Honey Bee (and sells it, keeping the team only).
TEST_F(BotChoicesTest, EachKindKeepsAndFieldsItsOwnWay) {
    for (const char* species : {"ChineseMantis", "MittenCrab", "HoneyBee"}) Own(species, 1);  // eight bugs
    Hold(0, 0);
    std::set<std::string> fielded;
    for (int draw = 0; draw < 12; ++draw) {
        BotChoices::KeepTeam(false, BotChoices::EPlayerKind::Casual);
        ASSERT_EQ(CollectionManager::FightTeam().size(), 3u);
        for (const BugDataPtr& bug : CollectionManager::FightTeam()) fielded.insert(bug->DataObject()->BugSpeciesID());
    }
    EXPECT_GT(fielded.size(), 3u) << "the casual team changes from day to day";
    EXPECT_LE(fielded.size(), 5u) << "but only among the best five";
    EXPECT_EQ(BotChoices::KeepTeam(true, BotChoices::EPlayerKind::Casual).sold, 2);
    EXPECT_EQ(CollectionManager::Bugs().size(), 6u);

    CollectionManager::LoadSave(CollectionManagerSaveData{});
    for (const char* species : {"HoneyBee", "HoneyBee", "SevenSpotLadybird", "CabbageWhite", "HouseFly"}) Own(species, 3);
    BotChoices::KeepTeam(true, BotChoices::EPlayerKind::NoHoneyBee);
    ASSERT_EQ(CollectionManager::FightTeam().size(), 3u);
    for (const BugDataPtr& bug : CollectionManager::FightTeam()) EXPECT_NE(bug->DataObject()->BugSpeciesID(), "HoneyBee");
    EXPECT_EQ(CollectionManager::Bugs().size(), 3u);
}

TEST_F(BotChoicesTest, TheCasualPlayerBuysNoToolsButStillItsBoots) {
    Hold(5000, 0);
    const int before = PlayerData::GlassLevel() + PlayerData::NetLevel() + PlayerData::BookLevel();
    BotChoices::ShopTools(BotChoices::EPlayerKind::Casual);
    EXPECT_EQ(PlayerData::GlassLevel() + PlayerData::NetLevel() + PlayerData::BookLevel(), before);
    BotChoices::ShopTools(BotChoices::EPlayerKind::Careful);
    EXPECT_GT(PlayerData::GlassLevel() + PlayerData::NetLevel() + PlayerData::BookLevel(), before);
}

TEST_F(BotChoicesTest, AfterALostFightTheToolsMoneyBuysCandiesButTheVisitsStayPaid) {
    BotChoices::KeepTeam(false);
    ASSERT_TRUE(BotChoices::TeamCanGrow());
    // Enough for a few candy packs, not for the tools and the tickets besides.
    Hold(300, 0);
    const BotChoices::Levels usual = BotChoices::LevelTeam(false);
    EXPECT_EQ(usual.candiesFromShop, 0);
    EXPECT_EQ(PlayerData::Money(), 300);

    const BotChoices::Levels catchingUp = BotChoices::LevelTeam(true);
    EXPECT_GT(catchingUp.candiesFromShop, 0);
    EXPECT_GT(catchingUp.gained, 0);
    EXPECT_EQ(catchingUp.coinsOnCandies, 300 - PlayerData::Money());
    // Two Farm visits' tickets are kept back.
    EXPECT_GE(PlayerData::Money(), 40);
    EXPECT_NE(BotChoices::BuyVisitTickets(), nullptr);
}

// A player who never buys tools keeps no money back for them: the same purse that waits for the
// careful player's glass buys the casual player's candies on an ordinary day.
TEST_F(BotChoicesTest, TheCasualPlayerSpendsTheToolsMoneyOnCandies) {
    BotChoices::KeepTeam(false, BotChoices::EPlayerKind::Careful);
    Hold(300, 0);
    EXPECT_EQ(BotChoices::LevelTeam(false).candiesFromShop, 0);

    BotChoices::KeepTeam(false, BotChoices::EPlayerKind::Casual);
    ASSERT_TRUE(BotChoices::TeamCanGrow());
    const BotChoices::Levels casual = BotChoices::LevelTeam(false);
    EXPECT_GT(casual.candiesFromShop, 0);
    EXPECT_GT(casual.gained, 0);
    // The boots' money and two visits' tickets stay.
    EXPECT_NE(BotChoices::BuyVisitTickets(), nullptr);
}

TEST_F(BotChoicesTest, AtTheLevelCapTheTeamStopsGrowing) {
    for (const BugDataPtr& bug : CollectionManager::Bugs()) bug->SetLevel(BugsParams::LevelMax());
    BotChoices::KeepTeam(false);
    EXPECT_FALSE(BotChoices::TeamCanGrow());
    Hold(5000, 500);
    const BotChoices::Levels levels = BotChoices::LevelTeam(true);
    EXPECT_EQ(levels.gained, 0);
    EXPECT_EQ(PlayerData::Money(), 5000);
    EXPECT_EQ(PlayerData::Candies(), 500);
}

// Boots 1 reach the Farm only: one ticket, 20 coins. The piggy bank's first level gathers a coin a
// minute, 120 at most; no videos. Broke with nothing to sell, the Farm's ticket panel gives a ticket.
TEST_F(BotChoicesTest, ShortOfAVisitTheDailyRewardsThenAFullEnoughPiggyBankThenTheSaleThenTheFreeTicket) {
    using Step = BotChoices::ShortOfVisit;
    constexpr std::int64_t kNow = 1'751'371'200;  // 2025-07-01 12:00 UTC
    const GameClock::ScopedOverride clock(kNow);
    struct Case {
        const char* what;
        int money, farmTickets, bankMinutes;
        bool dailyTaken, bugOutsideTeam;
        Step step;
        int shortfall;
    } const cases[] = {
        {"money for the ticket", 20, 0, 0, true, false, Step::Covered, 0},
        {"a ticket in hand", 0, 1, 0, true, false, Step::Covered, 0},
        {"today's rewards still to take", 0, 0, 30, false, true, Step::DailyReward, 20},
        {"the bank holds the ticket", 0, 0, 30, true, true, Step::PiggyBank, 20},
        {"the bank holds what the money lacks", 10, 0, 10, true, false, Step::PiggyBank, 10},
        {"a bank still short, a bug to sell", 0, 0, 5, true, true, Step::SellBugs, 20},
        // Broke with nothing to sell: the ticket panel's free ticket, not hours of waiting.
        {"a bank still short, nothing to sell", 0, 0, 5, true, false, Step::FreeTicket, 20},
    };
    for (const Case& c : cases) {
        BotChoices::KeepTeam(!c.bugOutsideTeam);
        if (c.bugOutsideTeam && CollectionManager::Bugs().size() == CollectionManager::FightTeam().size()) Own("HouseFly", 1);
        SetPlayer([&](PlayerSaveData& p) {
            p.Money = c.money;
            p.Tickets[0] = c.farmTickets;
            p.SummerPiggyBankLevel = 1;
            p.SummerPiggyBankTime = static_cast<int>(kNow - 60LL * c.bankMinutes);
            p.DailySouvenirsDayTime = c.dailyTaken ? GameClock::TodayText() : "20250630";
            p.DailySouvenirsDayDatas = {DailySouvenirsData{EDailySouvenirs::Coin, 50, 105001}};
            p.HasGetDailySouvenirs = c.dailyTaken ? 1 : 0;
        });
        EXPECT_EQ(BotChoices::WhenShortOfVisit(), c.step) << c.what;
        EXPECT_EQ(BotChoices::VisitShortfall(), c.shortfall) << c.what;
    }
}

}  // namespace
