// The shop, the daily rewards and the piggy bank through the real map scene, and the arithmetic
// behind them: book chances, piggy-bank filling and its countdown under odd clocks.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "MapSceneFixture.h"
#include "game/ads/DevAdHost.h"
#include "game/ads/SDK.h"
#include "game/bugs/BugData.h"
#include "game/bugs/BugsManager.h"
#include "game/bugs/BugsParams.h"
#include "game/collection/CollectionManager.h"
#include "game/config/ConfigManager.h"
#include "game/economy/TicketGetPanel.h"
#include "game/map/DestinationDataObject.h"
#include "game/map/MapManager.h"
#include "game/economy/DailySouvenirsPanel.h"
#include "game/economy/SummerPiggyBankDataObject.h"
#include "game/economy/SummerPiggyBankPanel.h"
#include "game/hud/TableHUDManager.h"
#include "game/persistence/CollectionManagerSaveData.h"
#include "game/player/PlayerData.h"
#include "game/shop/EquipmentDataObject.h"
#include "game/shop/BookChances.h"
#include "game/shop/CandyExchange.h"
#include "game/localization/LocalInit.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopItemInfoPanel.h"
#include "engine/ui/Button.h"
#include "game/uikit/UIKit.h"
#include "game/shop/ShopUIManager.h"
#include "game/widgets/OtherParams.h"

namespace {

using maptest::MapSceneTest;

// ---- pure arithmetic ---------------------------------------------------------------------------

struct ChanceRow {
    int bookLevel;
    EDestinationName destination;
    // Held as percentages, while the calculation gives fractions; the test multiplies by 100
    // before it compares.
    float percent[5];  // Common .. Legendary
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChanceRow. Without it a failing row would be printed as raw bytes.
void PrintTo(const ChanceRow& row, std::ostream* os) {
    *os << "book level " << row.bookLevel << " at " << static_cast<int>(row.destination);
}

class BookChancesTest : public ::testing::TestWithParam<ChanceRow> {};

TEST_P(BookChancesTest, MatchesTheTable) {
    const ChanceRow& row = GetParam();
    // The book level gives a set of chances for the destinations, and the row picks one of them.
    // Common comes from a function of that set, while the other four rarities are read as fields.
    const RarityChances c = BookChances::CalculateGachaChances(row.bookLevel)[row.destination];
    const float got[5] = {BookChances::CommonChance(c), c.Uncommon, c.Rare, c.Epic, c.Legendary};
    // The table is rounded to two decimals, so a right value can be off by up to 0.005; 0.006 adds
    // a little room for float error. For 39.45 about 39.444 to 39.456 passes.
    for (int r = 0; r < 5; ++r) EXPECT_NEAR(got[r] * 100, row.percent[r], 0.006) << "rarity " << r + 1;
}

// Each figure is rounded by itself, so a row need not add up to exactly 100: the Swamp row of
// level 2 gives 100.01. A zero stands for a rarity that the destination does not offer, such as
// Rare and above at the Farm.
const ChanceRow kChanceRows[] = {
    {1, EDestinationName::Swamp, {40.00f, 36.00f, 20.00f, 3.00f, 1.00f}},
    {2, EDestinationName::Swamp, {39.45f, 36.22f, 20.22f, 3.08f, 1.04f}},
    {5, EDestinationName::Farm, {78.70f, 21.30f, 0, 0, 0}},
    {5, EDestinationName::Forest, {47.79f, 34.14f, 15.83f, 2.24f, 0}},
    {5, EDestinationName::Swamp, {37.82f, 36.84f, 20.87f, 3.32f, 1.15f}},
};

// Builds the suffix of the test name, for example SwampLevel2. GoogleTest wants these unique and
// made of letters, digits and underscores, so two rows with the same place and level would clash.
std::string ChanceRowName(const ::testing::TestParamInfo<ChanceRow>& info) {
    // Indexed by the enum value minus 102001, so the order must follow the enum's numbering. A row
    // for a destination outside these four needs a name here first, or the index runs past the
    // array.
    static const char* const names[] = {"Farm", "Lake", "Forest", "Swamp"};
    return std::string(names[static_cast<int>(info.param.destination) - 102001]) + "Level" +
           std::to_string(info.param.bookLevel);
}

INSTANTIATE_TEST_SUITE_P(Rows, BookChancesTest, ::testing::ValuesIn(kChanceRows), ChanceRowName);

TEST(PiggyBankArithmetic, FillsByWholeMinutesUpToTheCapacityWhateverTheClock) {
    // Level 1 gathers 2 coins a minute up to 100, so a full wait is 50 minutes.
    const SummerPiggyBankData bank{1, 2, 0, 100};
    const std::int64_t start = 1'700'000'000;
    // 630 seconds are 10 whole minutes and a half; the half counts for nothing yet, so 10 * 2 = 20
    // coins.
    EXPECT_EQ(SummerPiggyBankDataObject::Coins(bank, start, start + 630), 20);
    // The countdown does use the odd seconds: 3000 - 630 = 2370 seconds, which is 39:30.
    EXPECT_EQ(SummerPiggyBankDataObject::CountdownText(bank, start, start + 630), "00:39:30");
    // At the very second the bank fills, the text is empty and not "00:00:00".
    EXPECT_EQ(SummerPiggyBankDataObject::CountdownText(bank, start, start + 50 * 60), "");
    EXPECT_TRUE(SummerPiggyBankDataObject::IsFull(bank, start, start + 50 * 60));
    // A clock before the last emptying counts as no time; one far ahead as a full bank, no more.
    EXPECT_EQ(SummerPiggyBankDataObject::Coins(bank, start, start - 86'400), 0);
    // The wait is capped at the full 50 minutes; the day by which the clock is behind is not added
    // to it.
    EXPECT_EQ(SummerPiggyBankDataObject::CountdownText(bank, start, start - 86'400), "00:50:00");
    // About the widest gap that can be asked for. Half of LLONG_MAX leaves room to subtract the
    // negative start without overflowing 64 bits, and the minutes must be capped before they are
    // narrowed to an int.
    EXPECT_EQ(SummerPiggyBankDataObject::Coins(bank, INT_MIN, LLONG_MAX / 2), 100);
    // One second short of the 30th minute still pays 29 * 3 = 87; the next line reaches the
    // capacity of 90 exactly.
    EXPECT_EQ(SummerPiggyBankDataObject::Coins({1, 3, 0, 90}, start, start + 29 * 60 + 59), 87);
    EXPECT_EQ(SummerPiggyBankDataObject::Coins({1, 3, 0, 90}, start, start + 30 * 60), 90);
    // A level that never fills shows no countdown and gathers nothing.
    EXPECT_EQ(SummerPiggyBankDataObject::Coins({1, 0, 0, 100}, start, start + 9999), 0);
    // With a rate of 0 there is no filling time to work out by division, so the empty text has to
    // come from a case of its own.
    EXPECT_EQ(SummerPiggyBankDataObject::CountdownText({1, 0, 0, 100}, start, start + 9999), "");
}

TEST(PiggyBankArithmetic, TheLevelEntryIsTheFirstAtOrAboveTheLevelElseTheLast) {
    SummerPiggyBankDataObject table;
    {
        // Lives in its own block so that it captures just the message about the table. The rows
        // are taken despite that message, as the lookups below show.
        engine::LogCapture log;
        table.SetSummerPiggyBankDatas({{1, 1, 10, 60}, {2, 2, 20, 120}, {3, 3, 0, 180}});
        EXPECT_TRUE(log.Contains("非法设置数据 SummerPiggyBankData："));
    }
    // Level 2 has its own row. Level 5 lies above the last row and gets that one (rate 3); level 0
    // lies below the first and gets the first (rate 1).
    EXPECT_EQ(table.CurrentEntry(2)._coin_Rate, 2);
    EXPECT_EQ(table.CurrentEntry(5)._coin_Rate, 3);
    EXPECT_EQ(table.CurrentEntry(0)._coin_Rate, 1);
    EXPECT_EQ(table.HighestLevel(), 3);
}

// ---- the shop ----------------------------------------------------------------------------------

class ShopTest : public MapSceneTest {
protected:
    void SetUp() override {
        MapSceneTest::SetUp();
        TableHUDManager::MoveToShop();
        // The move to the shop swaps screens behind a cover, so the shop is not open until some
        // frames have run.
        Seconds(0.5);
        ASSERT_TRUE(ShopUIManager::IsOpen());
    }
    // Must return void, because ASSERT_TRUE leaves the function on failure. It leaves just this
    // helper: the failure is recorded, but the calling test runs on.
    static void OpenItem(const std::string& item) {
        ASSERT_TRUE(Click("Shop/Content/" + item + "/Card"));
        Frames(2);
    }
};

TEST_F(ShopTest, BootsNeedTheBadgeThenMoneyAndARefusalChangesNothing) {
    // Tips are looked up in the log, so the capture must exist before the first click that is
    // refused.
    engine::LogCapture log;
    OpenItem("ItemBoots");
    // Badge 0 under boots 1: the grey button, and either level-up only shows the badge tip.
    EXPECT_TRUE(Shown("ItemBoots/Info/Popup/Upgrade/Cost/ButtonLevelUpGrey"));
    EXPECT_FALSE(Shown("ItemBoots/Card/Upgradable"));
    // The grey button still takes clicks; its answer is the tip, with coins and level left as they
    // were.
    ASSERT_TRUE(Click("ItemBoots/Info/Popup/Upgrade/Cost/ButtonLevelUpGrey"));
    EXPECT_TRUE(TipShown(log, "tips2"));
    EXPECT_EQ(PlayerData::Money(), 150);
    EXPECT_EQ(PlayerData::BootsLevel(), 1);
    // With the first badge and enough coins the boots are bought once, whatever the clicks.
    PlayerData::ChangeBadgeLevel(1);
    PlayerData::ChangeMoney(200, true);
    // The badge and the coins were changed behind the open popup, which needs this to choose its
    // button again. 150 + 200 makes the 350 used below.
    ShopUIManager::Refresh();
    ASSERT_TRUE(Shown("ItemBoots/Info/Popup/Upgrade/Cost/ButtonLevelUp"));
    ASSERT_TRUE(Click("ItemBoots/Info/Popup/Upgrade/Cost/ButtonLevelUp"));
    // The cost is asked for the level being left, 1, so the test survives a new price in the
    // table.
    const int left = 350 - EquipmentDataObject(EPlayerEquipment::Boots).GetLevelUpCost(1);  // the table's price
    // With a price of zero the money checks below would pass even if nothing had been taken.
    EXPECT_LT(left, 350);
    EXPECT_EQ(PlayerData::Money(), left);
    EXPECT_EQ(PlayerData::BootsLevel(), 2);
    // No frames are run between the click and these reads, so the purchase itself has to update
    // the shop, the HUD and the card.
    EXPECT_EQ(TextOf("Shop/Content/Money/Amount"), std::to_string(left));
    EXPECT_EQ(TextOf("Hud/TopBar/Money/Amount"), std::to_string(left));
    EXPECT_EQ(TextOf("ItemBoots/Card/Level"), UIKit::Format("ui_level_n", {"2"}));
    // Boots 2 need badge 2 now: refused with the badge tip before the price.
    log.Clear();
    Click("ItemBoots/Info/Popup/Upgrade/Cost/ButtonLevelUpGrey");
    // The capture was cleared after the first refusal, which gave the same tip; otherwise this
    // would pass on the old entry.
    EXPECT_TRUE(TipShown(log, "tips2"));
    EXPECT_EQ(PlayerData::BootsLevel(), 2);
}

TEST_F(ShopTest, TooLittleMoneyShowsTheTipExactMoneyLeavesZero) {
    engine::LogCapture log;
    OpenItem("ItemNet");
    ASSERT_TRUE(Click("ItemNet/Info/Popup/Upgrade/Cost/ButtonLevelUp"));  // 120 of 150
    // The result is ignored on purpose: the paid button has given way by now, and what counts is
    // that the level stays 2 and the coins stay 30.
    Click("ItemNet/Info/Popup/Upgrade/Cost/ButtonLevelUp");
    EXPECT_EQ(PlayerData::NetLevel(), 2);
    EXPECT_EQ(PlayerData::Money(), 30);
    // 30 coins for a 350 level: the free (video) button replaces the paid one; the call refuses.
    EXPECT_FALSE(Shown("ItemNet/Info/Popup/Upgrade/Cost/ButtonLevelUp"));
    EXPECT_TRUE(Shown("ItemNet/Info/Popup/Upgrade/Cost/ButtonFreeLevelUp"));
    // The hidden button cannot be clicked, so the handler is called directly to show that it
    // checks the price itself.
    auto* net = Find("Shop/Content/ItemNet")->GetComponent<ShopItem>();
    net->OnLevelUpButtonClicked();
    EXPECT_TRUE(TipShown(log, "tips3"));
    EXPECT_EQ(PlayerData::Money(), 30);
    // The video gives the level without money.
    ASSERT_TRUE(Click("ItemNet/Info/Popup/Upgrade/Cost/ButtonFreeLevelUp"));
    WatchAd();
    EXPECT_EQ(PlayerData::NetLevel(), 3);
    EXPECT_EQ(PlayerData::Money(), 30);
    // Exactly the price leaves zero.
    PlayerData::ChangeMoney(OtherParams::CostCandies() - 30, true);
    // The purse now holds 30 + (price - 30), exactly the price. The candies are read just before
    // the purchase, so the difference is one lot.
    const int candies = PlayerData::Candies();
    OpenItem("Candies");
    ASSERT_TRUE(Click("Candies/Info/Popup/ButtonBuy"));
    EXPECT_EQ(PlayerData::Money(), 0);
    EXPECT_EQ(PlayerData::Candies(), candies + OtherParams::CandiesNum());
    EXPECT_FALSE(Pressable("Candies/Info/Popup/ButtonBuy"));
}

// Every bug at the badge's level cap: candies buy nothing until the next badge, so the candy offer
// sells no more and takes a lot back for half its price; the next badge turns it round again.
TEST_F(ShopTest, AtTheLevelCapTheCandyOfferTakesCandiesBackUntilTheNextBadge) {
    engine::LogCapture log;
    // Read before the badge changes, since the cap depends on it; the end of the test compares the
    // new cap with this one.
    const int cap = BugsParams::LevelMax();
    // Integer division: an odd price pays back half rounded down.
    const int lot = OtherParams::CandiesNum(), paid = OtherParams::CostCandies() / 2;
    ASSERT_GT(paid, 0);
    // An empty save clears the collection, so the levels set below are the sole ones that decide
    // whether the exchange opens.
    CollectionManager::LoadSave(CollectionManagerSaveData{});
    EXPECT_FALSE(CandyExchange::IsOpen());  // no bugs at all
    // Returns the bug after adding it, so that the test can raise its level later. The collection
    // has to see that change through the same object, or the exchange would not open below.
    const auto own = [](int level) {
        auto bug = std::make_shared<BugData>();
        bug->Initialize(BugsManager::GetBugDataObjectByID("HoneyBee"), false);
        bug->SetLevel(level);
        CollectionManager::AddBug(bug);
        return bug;
    };
    own(cap);
    // One level under the cap. A single bug like this is enough to keep the exchange closed, even
    // beside another of its species that is fully grown.
    const BugDataPtr growing = own(cap - 1);
    EXPECT_FALSE(CandyExchange::IsOpen());  // one bug can still grow
    growing->SetLevel(cap);
    ASSERT_TRUE(CandyExchange::IsOpen());
    // Sets the stock to one and a half lots by adding the difference: enough for one sale, with
    // half a lot left over. A lot of 10 would give 15, then 5.
    PlayerData::ChangeCandies(lot + lot / 2 - PlayerData::Candies());
    // Read before the refused purchase, so the later check on the money also shows that the
    // refusal cost nothing.
    const int money = PlayerData::Money();
    EXPECT_FALSE(ShopCandies::Buy());
    OpenItem("Candies");
    EXPECT_EQ(TextOf("Candies/Info/Popup/ButtonBuy/Text"), LocalInit::Get("ui_sell"));
    // The plus sign marks coins coming in; when candies are for sale the same label shows the bare
    // price.
    EXPECT_EQ(TextOf("Candies/Info/Popup/Cost/Amount"), "+" + std::to_string(paid));
    ASSERT_TRUE(Click("Candies/Info/Popup/ButtonBuy"));
    EXPECT_EQ(PlayerData::Candies(), lot / 2);
    EXPECT_EQ(PlayerData::Money(), money + paid);
    EXPECT_TRUE(log.Contains("Tip: " + UIKit::FormatText(ConfigManager::single()->GetLanguageDesc("candies_sold"),
                                                           {std::to_string(lot), std::to_string(paid)})));
    // Short of a lot: the button is off, and a call only tells why.
    EXPECT_FALSE(Pressable("Candies/Info/Popup/ButtonBuy"));
    // The button is off and cannot be pressed, so the handler is called directly.
    ShopUIManager::Instance()->Candies()->OnBuyClicked();
    EXPECT_TRUE(TipShown(log, "candies_sell_short"));
    EXPECT_EQ(PlayerData::Candies(), lot / 2);
    // The next badge raises the cap: candies are for sale again.
    PlayerData::ChangeBadgeLevel(PlayerData::BadgeLevel() + 1);
    // Stops here if the table does not raise the cap, because the checks below would then fail for
    // another reason.
    ASSERT_GT(BugsParams::LevelMax(), cap);
    EXPECT_FALSE(CandyExchange::IsOpen());
    ShopUIManager::Refresh();
    EXPECT_EQ(TextOf("Candies/Info/Popup/ButtonBuy/Text"), LocalInit::Get("ui_buy"));
    EXPECT_EQ(TextOf("Candies/Info/Popup/Cost/Amount"), std::to_string(OtherParams::CostCandies()));
    // Paid from the new save's 150 coins plus the half price just received, so this holds for a
    // table price of up to 300.
    ASSERT_TRUE(Click("Candies/Info/Popup/ButtonBuy"));
    EXPECT_EQ(PlayerData::Candies(), lot / 2 + lot);
}

TEST_F(ShopTest, TheBookPanelCyclesThePlacesAndShowsTheLastLevel) {
    OpenItem("ItemBook");
    const char* chances = "ItemBook/Info/Popup/Chances";
    EXPECT_EQ(TextOf(std::string(chances) + "/Destination"), LocalInit::Get("farm"));
    // A rarity with no chance at the place loses its whole row; it does not show 0%.
    EXPECT_FALSE(Shown(std::string(chances) + "/Rarity3")) << "no rare bug at the Farm";
    // Going left from the first place wraps round to the last, and going right from there wraps
    // back.
    ASSERT_TRUE(Click(std::string(chances) + "/ButtonLeft"));
    EXPECT_EQ(TextOf(std::string(chances) + "/Destination"), LocalInit::Get("swamp"));
    EXPECT_TRUE(Shown(std::string(chances) + "/Rarity5"));
    // The same figure as in the table row for level 1 at the Swamp.
    EXPECT_EQ(TextOf(std::string(chances) + "/Rarity5/Current"), "1.00%");
    ASSERT_TRUE(Click(std::string(chances) + "/ButtonRight"));
    EXPECT_EQ(TextOf(std::string(chances) + "/Destination"), LocalInit::Get("farm"));
    // Level 49 of 50, then 50.
    for (int i = 1; i < 49; ++i) PlayerData::LevelUpEquipment(EPlayerEquipment::Book);
    // 48 level-ups take the book from 1 to 49. They go past the panel, so it has to be told to
    // read the level again.
    ShopUIManager::Refresh();
    EXPECT_EQ(TextOf(std::string(chances) + "/CurrentLevel"), LocalInit::Get("shopbook_chance_level") + ": 49");
    EXPECT_EQ(TextOf(std::string(chances) + "/NextLevel/Text"), LocalInit::Get("shopbook_chance_next_level") + ": 50");
    PlayerData::LevelUpEquipment(EPlayerEquipment::Book);
    ShopUIManager::Refresh();
    EXPECT_EQ(TextOf(std::string(chances) + "/CurrentLevel"), LocalInit::Get("shopbook_chance_level") + ": 50(MAX)");
    // At the top there is no level to compare with or pay for, so the next level, the next chances
    // and the cost all go.
    EXPECT_FALSE(Shown(std::string(chances) + "/NextLevel"));
    EXPECT_FALSE(Shown(std::string(chances) + "/Rarity2/Next"));
    EXPECT_FALSE(Shown("ItemBook/Info/Popup/Upgrade/Cost"));
    EXPECT_TRUE(Shown("ItemBook/Card/Max"));
}

// ---- daily rewards -----------------------------------------------------------------------------

class DailyTest : public MapSceneTest {
protected:
    // Coins, candies, honey and the four tickets in one sum, so a claim can be checked without
    // knowing which rewards were drawn. It does not show whether a reward went to the right purse.
    static int Total() {
        return PlayerData::Money() + PlayerData::Candies() + PlayerData::Honey() + PlayerData::FarmTicket() +
               PlayerData::LakeTicket() + PlayerData::ForestTicket() + PlayerData::SwampTicket();
    }
    // Opening the panel is what draws the day's rewards, so read this after OpenDaily; before that
    // it sums an older draw.
    static int Drawn() {
        int sum = 0;
        for (const auto& r : PlayerData::DailySouvenirsDayDatas()) sum += r._Reward_Value;
        return sum;
    }
    static void OpenDaily() {
        ASSERT_TRUE(Click("Hud/TopBar/ButtonDaily"));
        ASSERT_TRUE(Shown("Canvas/DailySouvenirsPanel"));
    }
};

TEST_F(DailyTest, OncePerDayPlainlyAndAgainTheNextDayButNeverByPuttingTheClockBack) {
    OpenDaily();
    ASSERT_EQ(PlayerData::DailySouvenirsDayDatas().size(), 3u);
    EXPECT_EQ(PlayerData::DailySouvenirsDayTime(), "20260601");
    const int before = Total(), drawn = Drawn();
    ASSERT_TRUE(Click("DailySouvenirsPanel/Panel/ButtonClaim"));
    EXPECT_EQ(Total(), before + drawn);
    EXPECT_FALSE(Shown("Canvas/DailySouvenirsPanel"));
    // The state is 0 while unclaimed, 1 after the plain claim and 2 after the video claim.
    EXPECT_EQ(PlayerData::HasGetDailySouvenirs(), 1);
    // The same day: refused.
    OpenDaily();
    // The click may find the button hidden or locked, so its result is ignored; the unchanged
    // total is the proof.
    Click("DailySouvenirsPanel/Panel/ButtonClaim");
    EXPECT_EQ(Total(), before + drawn);
    // The next day draws again and pays again.
    GameClock::Advance(24 * 3600);
    // Opening the panel has to notice the new date by itself, as no frames run after the clock
    // moves.
    OpenDaily();
    EXPECT_EQ(PlayerData::DailySouvenirsDayTime(), "20260602");
    EXPECT_EQ(PlayerData::HasGetDailySouvenirs(), 0);
    const int second = Total(), drawn2 = Drawn();
    Click("DailySouvenirsPanel/Panel/ButtonClaim");
    EXPECT_EQ(Total(), second + drawn2);
    // Back to the first day: the later day's state stays, nothing more to take.
    GameClock::Advance(-24 * 3600);
    OpenDaily();
    // If an earlier date could draw again, moving the clock back and forth would pay each time.
    EXPECT_EQ(PlayerData::DailySouvenirsDayTime(), "20260602");
    Click("DailySouvenirsPanel/Panel/ButtonClaim");
    EXPECT_EQ(Total(), second + drawn2);
}

TEST_F(DailyTest, TheVideoClaimPaysThreeTimesOnceAndClosesThePlainClaim) {
    OpenDaily();
    const int before = Total(), drawn = Drawn();
    ASSERT_TRUE(Click("DailySouvenirsPanel/Panel/ButtonClaimAd"));
    // A second press before the video ends must not pay again.
    Click("DailySouvenirsPanel/Panel/ButtonClaimAd");
    WatchAd();
    // Three times in all, not three times on top of a plain claim.
    EXPECT_EQ(Total(), before + 3 * drawn);
    EXPECT_EQ(PlayerData::HasGetDailySouvenirs(), 2);
    EXPECT_FALSE(Shown("DailySouvenirsPanel/Panel/ButtonClaimAd"));
    EXPECT_TRUE(Shown("DailySouvenirsPanel/Panel/Claimed"));
    EXPECT_FALSE(Shown("DailySouvenirsPanel/Panel/ButtonClaim")) << "one Close, the corner's, once claimed";
    // With the claim button gone, the mark stands in the middle.
    EXPECT_EQ(UIKit::Rect(*Find("DailySouvenirsPanel/Panel/Claimed")).anchoredPosition().x, 0.0f);
    Click("DailySouvenirsPanel/Panel/ButtonClaim");
    EXPECT_EQ(Total(), before + 3 * drawn);
}

// ---- the piggy bank ----------------------------------------------------------------------------

TEST_F(MapSceneTest, PiggyBankPaysWhatGatheredOnceAndNeverMoreThanItsCapacity) {
    GameClock::Advance(10 * 60 + 30);
    ASSERT_TRUE(Click("Hud/TopBar/ButtonPiggyBank"));
    auto* bank = Find("Canvas/SummerPiggyBankPanel")->GetComponent<SummerPiggyBankPanel>();
    // A new save's bank gathers one coin a minute, so 10 minutes 30 seconds give 10.
    EXPECT_EQ(bank->Coins(), 10);
    EXPECT_EQ(TextOf("SummerPiggyBankPanel/Panel/Coins"), UIKit::Format("currentbanknum", {"10"}));
    ASSERT_TRUE(Click("SummerPiggyBankPanel/Panel/ButtonTake"));
    Click("SummerPiggyBankPanel/Panel/ButtonTake");
    // 150 + 10: the second press, with no frames in between, adds nothing.
    EXPECT_EQ(PlayerData::Money(), 160);
    EXPECT_EQ(bank->Coins(), 0);
    EXPECT_FALSE(Find("SummerPiggyBankPanel/Panel/ButtonTake")->GetComponent<engine::Button>()->IsInteractable())
        << "nothing saved: nothing to take";
    // The HUD's countdown starts again from a full wait.
    EXPECT_EQ(TextOf("Hud/TopBar/PiggyBankTime"), "02:00:00");
    // A clock put back a day: nothing gathered, nothing negative.
    GameClock::Advance(-24 * 3600);
    // Just over a second of frames, so that the countdowns get to read the moved clock.
    Seconds(1.2);
    EXPECT_EQ(bank->Coins(), 0);
    Click("SummerPiggyBankPanel/Panel/ButtonTake");
    EXPECT_EQ(PlayerData::Money(), 160);
    // Years later: full, and the timers stop; the video doubles it once.
    GameClock::Advance(24 * 3600 + 3LL * 365 * 24 * 3600);
    Seconds(1.2);
    // Three years hold over a million and a half minutes, yet the coins stop at the capacity of
    // 120.
    EXPECT_EQ(bank->Coins(), 120);
    EXPECT_FALSE(bank->IsTimerRunning());
    EXPECT_TRUE(Shown("Hud/TopBar/PiggyBankFull"));
    EXPECT_EQ(TextOf("Hud/TopBar/PiggyBankTime"), "");
    ASSERT_TRUE(Click("SummerPiggyBankPanel/Panel/ButtonTakeDouble"));
    WatchAd();
    // Double the full bank, 2 * 120. The video empties the bank too, so the plain take after it
    // adds nothing to the 400.
    EXPECT_EQ(PlayerData::Money(), 160 + 240);
    Click("SummerPiggyBankPanel/Panel/ButtonTake");
    EXPECT_EQ(PlayerData::Money(), 400);
}

TEST_F(MapSceneTest, PiggyBankLevelsCostMoneyOrAVideoAndStopAtTheTop) {
    const int highest = TableHUDManager::GetSummerPiggyBankDataObject().HighestLevel();
    // With a single level there would be nothing to upgrade and the clicks below would prove
    // nothing.
    ASSERT_GT(highest, 1);
    const int start = PlayerData::SummerPiggyBankLevel();
    ASSERT_TRUE(Click("Hud/TopBar/ButtonPiggyBank"));
    // 150 coins for a 300 level: the video button.
    EXPECT_FALSE(Shown("SummerPiggyBankPanel/Panel/ButtonUpgrade"));
    ASSERT_TRUE(Click("SummerPiggyBankPanel/Panel/ButtonUpgradeFree"));
    WatchAd();
    EXPECT_EQ(PlayerData::SummerPiggyBankLevel(), start + 1);
    EXPECT_EQ(PlayerData::Money(), 150);
    PlayerData::ChangeMoney(1'000'000, true);
    auto* bank = Find("Canvas/SummerPiggyBankPanel")->GetComponent<SummerPiggyBankPanel>();
    // The coins were added past the panel, so it has to be refreshed to swap the video button for
    // the paid one.
    bank->Refresh();
    // More clicks than there are levels left; the surplus must neither raise the level nor fail.
    for (int i = 0; i < highest + 3; ++i) Click("SummerPiggyBankPanel/Panel/ButtonUpgrade");
    EXPECT_EQ(PlayerData::SummerPiggyBankLevel(), highest);
    EXPECT_EQ(TextOf("SummerPiggyBankPanel/Panel/Level"), LocalInit::Get("maxlevel"));
    EXPECT_EQ(TextOf("SummerPiggyBankPanel/Panel/Cost/Amount"), "MAX");
    EXPECT_FALSE(Pressable("SummerPiggyBankPanel/Panel/ButtonUpgrade"));
    EXPECT_FALSE(Shown("SummerPiggyBankPanel/Panel/ButtonUpgradeFree"));
}

}  // namespace

namespace {

TEST_F(MapSceneTest, FarFutureAndFarPastClocksKeepTheBankAndTheDailyRewardsSane) {
    // 2100: past the 32-bit second count of the save, the bank still pays its capacity once.
    GameClock::SetOverride(4'102'444'800, 0);
    // 4,102,444,800 seconds lie above 2,147,483,647, the most a signed 32-bit count holds.
    ASSERT_TRUE(Click("Hud/TopBar/ButtonPiggyBank"));
    ASSERT_TRUE(Click("SummerPiggyBankPanel/Panel/ButtonTake"));
    EXPECT_EQ(PlayerData::Money(), 150 + 120);
    Click("SummerPiggyBankPanel/Panel/ButtonTake");
    // If the emptying were remembered as the largest 32-bit time, some 62 years would seem to have
    // passed since and the bank would look full again. The second press must still pay nothing.
    EXPECT_EQ(PlayerData::Money(), 270);
    ASSERT_TRUE(Click("SummerPiggyBankPanel/Panel/ButtonClose"));
    ASSERT_TRUE(Click("Hud/TopBar/ButtonDaily"));
    EXPECT_EQ(PlayerData::DailySouvenirsDayTime(), "21000101");
    ASSERT_TRUE(Click("DailySouvenirsPanel/Panel/ButtonClaim"));
    // Tickets are left out, so this sum serves just for comparing with the same three purses
    // further down.
    const int afterClaim = PlayerData::Money() + PlayerData::Candies() + PlayerData::Honey();
    // 1971: an earlier date than the one drawn; nothing new, nothing negative.
    GameClock::SetOverride(40'000'000, 0);
    Seconds(1.2);
    ASSERT_TRUE(Click("Hud/TopBar/ButtonDaily"));
    EXPECT_EQ(PlayerData::DailySouvenirsDayTime(), "21000101");
    Click("DailySouvenirsPanel/Panel/ButtonClaim");
    EXPECT_EQ(PlayerData::Money() + PlayerData::Candies() + PlayerData::Honey(), afterClaim);
    ASSERT_TRUE(Click("Hud/TopBar/ButtonPiggyBank"));
    // The last emptying now lies far in the future, which counts as no time passed.
    EXPECT_EQ(Find("Canvas/SummerPiggyBankPanel")->GetComponent<SummerPiggyBankPanel>()->Coins(), 0);
}

}  // namespace

namespace {

// ---- buttons paid only by a video --------------------------------------------------------------

// Booted without an advertisement host, as the desktop program runs by default.
class NoAdHostMapTest : public MapSceneTest {
protected:
    // The fixture calls this before it registers and loads the scenes, so the whole boot runs
    // without a host.
    void BeforeBoot() override { DevAdHost::SetEnabled(false); }
    void TearDown() override {
        MapSceneTest::TearDown();
        // The setting is static and outlives the test; without this reset the tests that follow
        // would run without videos.
        DevAdHost::SetEnabled(std::nullopt);
    }
    // The host switched on while the game runs: a component that opens it.
    static void StartAdHost() {
        DevAdHost::SetEnabled(true);
        // The instance from the boot came up without a host. It is destroyed at once, not at the
        // end of a frame, so that it is gone before its successor is created.
        if (SDK::single) engine::DestroyImmediate(&SDK::single->gameObject());
        engine::GameObject::Create("SDK")->AddComponent<SDK>();
        Frames(1);
    }
    static void OpenShopItem(const char* item) {
        TableHUDManager::MoveToShop();
        Seconds(0.5);
        ASSERT_TRUE(Click(std::string("Shop/Content/") + item + "/Card"));
        Frames(2);
    }
};

TEST_F(NoAdHostMapTest, VideoOnlyButtonsShowOnlyWithAHostAndThePlainWaysStay) {
    struct Row {
        const char* what;
        // A plain function pointer, so the lambdas in the rows cannot capture anything.
        void (*open)();
        const char* ad;     // shown exactly when there is a host
        const char* plain;  // shown without a host (null: the video is the only way)
        // Null for the shop's offers, which the loop leaves open until the move back to the map.
        const char* close;
    };
    // The piggy bank has two rows because its panel holds two separate video buttons, one for
    // taking and one for the level.
    const Row rows[] = {
        {"tickets", [] { MapManager::OpenTicketGetPanel(DestinationDataObject::Get(EDestinationName::Farm)); },
         "TicketGetPanel/Panel/Ad", "TicketGetPanel/Panel/Exchange/ButtonExchange", "TicketGetPanel/Panel/ButtonClose"},
        {"daily rewards", [] { TableHUDManager::Instance()->OnButtonDailySouvenirsClicked(); }, "DailySouvenirsPanel/Panel/ButtonClaimAd",
         "DailySouvenirsPanel/Panel/ButtonClaim", "DailySouvenirsPanel/Panel/ButtonClose"},
        {"piggy bank take", [] { TableHUDManager::Instance()->OnButtonSummerPiggyBankClicked(); },
         "SummerPiggyBankPanel/Panel/ButtonTakeDouble", "SummerPiggyBankPanel/Panel/ButtonTake",
         "SummerPiggyBankPanel/Panel/ButtonClose"},
        {"piggy bank level", [] { TableHUDManager::Instance()->OnButtonSummerPiggyBankClicked(); },
         "SummerPiggyBankPanel/Panel/ButtonUpgradeFree", "SummerPiggyBankPanel/Panel/ButtonUpgrade",
         "SummerPiggyBankPanel/Panel/ButtonClose"},
        {"net level", [] { OpenShopItem("ItemNet"); }, "ItemNet/Info/Popup/Upgrade/Cost/ButtonFreeLevelUp",
         "ItemNet/Info/Popup/Upgrade/Cost/ButtonLevelUp", nullptr},
        {"candies", [] { OpenShopItem("Candies"); }, "Candies/Info/Popup/ButtonFree", "Candies/Info/Popup/ButtonBuy", nullptr},
        {"honey", [] { OpenShopItem("Honey"); }, "Honey/Info/Popup/ButtonWatch", nullptr, nullptr},
    };
    PlayerData::ChangeMoney(-PlayerData::Money(), true);  // short of every price: the videos would be offered
    // Without a host first, as the game was booted; StartAdHost then switches it on for the second
    // pass over the same rows.
    for (const bool host : {false, true}) {
        if (host) StartAdHost();
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (host ? " with a host" : " without a host"));
            row.open();
            EXPECT_EQ(Shown(row.ad), host);
            // The plain way is checked just without a host, because with one the video may replace
            // it: a player short of coins sees the free level-up in place of the paid button.
            if (!host && row.plain) {
                EXPECT_TRUE(Shown(row.plain));
            }
            if (row.close) {
                // Closed before the next row opens its own panel; both piggy bank rows use the
                // same one.
                ASSERT_TRUE(Click(row.close));
            }
        }
        TableHUDManager::MoveToMap();
        // Gives the move time to finish, so the second pass starts from the map like the first.
        Seconds(2);
    }
}

}  // namespace
