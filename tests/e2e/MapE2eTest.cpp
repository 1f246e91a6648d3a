// The map table end to end, from a new save, through the real game booted headless with its clock
// pinned: the map with the new save's coins and tickets, a trip to the Farm, boots from the shop,
// the daily rewards over two days, the piggy bank and an advertisement ticket with its cool-down.
#include <gtest/gtest.h>

#include "../game/map/MapSceneFixture.h"
#include "game/economy/TicketGetPanel.h"
#include "game/hud/TableHUDManager.h"
#include "game/map/DestinationDataObject.h"
#include "game/map/MapManager.h"
#include "game/player/PlayerData.h"
#include "game/shop/EquipmentDataObject.h"

namespace {

class E2eMap : public maptest::MapSceneTest {};

TEST_F(E2eMap, FromANewSaveThroughTheWholeTable) {
    engine::LogCapture log;
    // The map of a new save.
    EXPECT_EQ(TextOf("Hud/TopBar/Money/Amount"), "150");
    ASSERT_TRUE(Click("Farm/Picture"));
    Frames(2);
    EXPECT_EQ(TextOf("Farm/Info/Popup/Tickets/Count"), "5/1");

    // Farm's Go: one ticket, and the capture scene is asked for; its way back leads to the map.
    ASSERT_TRUE(Click("Farm/Info/Popup/ButtonGo"));
    ASSERT_TRUE(RunUntilScene(SceneNames::SCENE_CAPTURE));
    EXPECT_EQ(PlayerData::FarmTicket(), 4);
    // Leaving at once (confirmed, searches are left) shows an empty catch; its Done button leads back.
    ASSERT_TRUE(Click("Canvas/ButtonBack"));
    ASSERT_TRUE(Click("LeaveConfirm/Panel/ButtonLeaveYes"));
    Seconds(1);
    ASSERT_TRUE(Click("ButtonDone"));
    ASSERT_TRUE(RunUntilScene(SceneNames::SCENE_MAP));
    Frames(2);
    EXPECT_EQ(PlayerData::FarmTicket(), 4);

    // Two tournament badges and their prize later, the shop sells the boots of level 2 once.
    PlayerData::ChangeBadgeLevel(2);
    PlayerData::ChangeMoney(200, true);
    ASSERT_TRUE(Click("Hud/ButtonShop"));
    Seconds(0.5);
    ASSERT_TRUE(Click("ItemBoots/Card"));
    Frames(2);
    const int beforeBoots = PlayerData::Money();
    const EquipmentDataObject boots(EPlayerEquipment::Boots);
    ASSERT_TRUE(Click("ItemBoots/Info/Popup/Upgrade/Cost/ButtonLevelUp"));
    const int left = beforeBoots - boots.GetLevelUpCost(1);
    EXPECT_EQ(PlayerData::Money(), left);
    EXPECT_EQ(PlayerData::BootsLevel(), 2);
    EXPECT_EQ(TextOf("Shop/Content/Money/Amount"), std::to_string(left));
    // The next pair costs more than is left: the grey button, the money tip, nothing changed.
    ASSERT_GT(boots.GetLevelUpCost(2), left);
    ASSERT_TRUE(Click("ItemBoots/Info/Popup/Upgrade/Cost/ButtonLevelUpGrey"));
    EXPECT_TRUE(TipShown(log, "tips3"));
    EXPECT_EQ(PlayerData::Money(), left);
    EXPECT_EQ(PlayerData::BootsLevel(), 2);
    ASSERT_TRUE(Click("Shop/Content/ButtonBack"));
    Seconds(0.5);

    // The piggy bank: the countdown runs, the bank pays what it holds once.
    Seconds(1.2);
    const std::string countdown = TextOf("Hud/TopBar/PiggyBankTime");
    EXPECT_FALSE(countdown.empty());
    GameClock::Advance(30 * 60);
    Seconds(1.2);
    EXPECT_NE(TextOf("Hud/TopBar/PiggyBankTime"), countdown);
    ASSERT_TRUE(Click("Hud/TopBar/ButtonPiggyBank"));
    const int money = PlayerData::Money();
    ASSERT_TRUE(Click("SummerPiggyBankPanel/Panel/ButtonTake"));
    ASSERT_TRUE(Click("SummerPiggyBankPanel/Panel/ButtonTake"));
    EXPECT_EQ(PlayerData::Money(), money + 30);  // a coin a minute at level 1
    EXPECT_EQ(log.Count("Piggy bank: took "), 1);
    ASSERT_TRUE(Click("SummerPiggyBankPanel/Panel/ButtonClose"));

    // The daily rewards: once today, refused again today, offered again tomorrow.
    ASSERT_TRUE(Click("Hud/TopBar/ButtonDaily"));
    ASSERT_TRUE(Click("DailySouvenirsPanel/Panel/ButtonClaim"));
    ASSERT_TRUE(Click("Hud/TopBar/ButtonDaily"));
    // Claimed today: no claim button, the corner's Close.
    EXPECT_FALSE(Click("DailySouvenirsPanel/Panel/ButtonClaim"));
    ASSERT_TRUE(Click("DailySouvenirsPanel/Panel/ButtonClose"));
    EXPECT_EQ(log.Count("Daily rewards: claimed x1 for 20260601"), 1);
    GameClock::Advance(24 * 3600);
    ASSERT_TRUE(Click("Hud/TopBar/ButtonDaily"));
    ASSERT_TRUE(Click("DailySouvenirsPanel/Panel/ButtonClaim"));
    EXPECT_EQ(log.Count("Daily rewards: claimed x1 for 20260602"), 1);

    // Advertisement tickets through the development host until the cool-down starts.
    const auto farm = DestinationDataObject::Get(EDestinationName::Farm);
    const int tickets = PlayerData::FarmTicket();
    MapManager::OpenTicketGetPanel(farm);
    for (int i = 0; i < farm->AdTicketMax(); ++i) {
        ASSERT_TRUE(Click("TicketGetPanel/Panel/Ad/ButtonAd"));
        WatchAd();
    }
    EXPECT_EQ(PlayerData::FarmTicket(), tickets + farm->AdTicketMax());
    EXPECT_EQ(log.Count("广告视频 播放显示成功"), farm->AdTicketMax());
    EXPECT_FALSE(Pressable("TicketGetPanel/Panel/Ad/ButtonAd"));
    EXPECT_TRUE(Find("Canvas/Table/Map/TicketGetPanel")->GetComponent<TicketGetPanel>()->IsCountingDown());
}

}  // namespace
