// The HUD's money and candies counters count up to a higher amount and drop to a lower one at once;
// a claimed reward's coins fly to them and are gone once landed.
#include <gtest/gtest.h>

#include <string>

#include "game/config/DailySouvenirsData.h"
#include "game/hud/TableHUDManager.h"
#include "game/player/PlayerData.h"
#include "game/player/GameClock.h"
#include "game/widgets/RewardFX.h"
#include "game/widgets/RollingCounter.h"
#include "../map/MapSceneFixture.h"

namespace {
using namespace maptest;

class CountingCounters : public MapSceneTest {
protected:
    static engine::Text& Counter(bool money) {
        auto* hud = Find("Hud")->GetComponent<TableHUDManager>();
        return money ? *hud->_moneyText : *hud->_candiesText;
    }
    static int Amount(bool money) { return money ? PlayerData::Money() : PlayerData::Candies(); }
    static void Change(bool money, int by) {
        if (money)
            PlayerData::ChangeMoney(by);
        else
            PlayerData::ChangeCandies(by);
    }
    static int Shown(bool money) { return std::stoi(Counter(money).text()); }
};

TEST_F(CountingCounters, RiseRollsToTheExactAmountAndFallDropsAtOnce) {
    for (const bool money : {true, false}) {
        SCOPED_TRACE(money ? "money" : "candies");
        const int old = Amount(money);
        EXPECT_EQ(Shown(money), old);
        Change(money, 1237);
        const int target = Amount(money);
        Frames(1);
        EXPECT_GT(Shown(money), old) << "on its way";
        EXPECT_LT(Shown(money), target) << "not there in one frame";
        // Another rise on the way rolls on to the newer amount.
        Change(money, 5);
        Frames(static_cast<int>(RollingCounter::kRollTime / kStep) + 3);
        EXPECT_EQ(Shown(money), target + 5);
        // A fall, even in the middle of a roll, shows the new amount at once.
        Change(money, 100);
        Frames(1);
        Change(money, -400);
        EXPECT_EQ(Shown(money), Amount(money));
        Frames(static_cast<int>(RollingCounter::kRollTime / kStep) + 3);
        EXPECT_EQ(Shown(money), Amount(money)) << "no roll left running";
    }
}

int FlyingUnder(const engine::Transform& layer) {
    int n = 0;
    for (const engine::Transform* child : layer.children())
        if (child->gameObject().GetName() == "RewardFlying") ++n;
    return n;
}

TEST_F(CountingCounters, TheTakenPiggyBankFliesCoinsThatLandAndGoWithTheCounterOnTheNewAmount) {
    GameClock::Advance(10 * 60 + 30);
    ASSERT_TRUE(Click("Hud/TopBar/ButtonPiggyBank"));
    ASSERT_TRUE(Click("SummerPiggyBankPanel/Panel/ButtonTake"));
    ASSERT_EQ(PlayerData::Money(), 160);
    const engine::Transform& layer = Find("RewardFlyLayer")->transform();
    EXPECT_GT(FlyingUnder(layer), 0);
    Frames(static_cast<int>((RewardFX::kFlyTime + 5 * RewardFX::kFlyGap + RewardFX::kPopTime) / kStep) + 3);
    EXPECT_EQ(FlyingUnder(layer), 0) << "every picture is gone once landed";
    EXPECT_EQ(Shown(true), 160);
    EXPECT_EQ(Counter(true).transform().localScale.x, 1.0f) << "the counter's pops settle";
}

// The daily rewards' panel is economy's and does not know the HUD: the map scene hands it the
// flight to the counters.
TEST_F(CountingCounters, TheClaimedDailyRewardsFlyTheirCoinsAndCandiesToTheCounters) {
    ASSERT_TRUE(Click("Hud/TopBar/ButtonDaily"));
    int paying = 0;
    for (const DailySouvenirsData& r : PlayerData::DailySouvenirsDayDatas())
        paying += (r._ID == EDailySouvenirs::Coin || r._ID == EDailySouvenirs::Candy) && r._Reward_Value > 0;
    ASSERT_GT(paying, 0) << "the day's draw pays coins or candies";
    ASSERT_TRUE(Click("DailySouvenirsPanel/Panel/ButtonClaim"));
    const engine::Transform& layer = Find("RewardFlyLayer")->transform();
    EXPECT_GT(FlyingUnder(layer), 0);
    Frames(static_cast<int>((RewardFX::kFlyTime + 5 * RewardFX::kFlyGap + RewardFX::kPopTime) / kStep) + 3);
    EXPECT_EQ(FlyingUnder(layer), 0) << "every picture is gone once landed";
}

}  // namespace
