// The host reward panels: absent from the desktop's table unless the development switch places
// them, and then claimable once a day (money) or once for good (forest tickets).
#include <gtest/gtest.h>

#include <cstdlib>

#include "MapSceneFixture.h"
#include "game/platformreward/PlatformRewardManager.h"
#include "game/platformreward/TTSidebarPanel.h"
#include "game/player/PlayerData.h"

namespace {

using maptest::MapSceneTest;

// Runs on the plain fixture, which is given no switch here. Both lookups must come back null: the
// button that opens the panel as well as the panel itself.
TEST_F(MapSceneTest, HostRewardPanelsAreLeftOutOnTheDesktop) {
    std::string error;
    EXPECT_EQ(engine::ObjectFinder::FindUnique("Hud/TopBar/ButtonSidebar", error), nullptr);
    EXPECT_EQ(engine::ObjectFinder::FindUnique("Canvas/TTSidebarPanel", error), nullptr);
}

class PlatformPanelsTest : public MapSceneTest {
protected:
    // The switch has to be in the environment before the boot, since that is when the panels are
    // placed.
    void BeforeBoot() override { ::setenv("BUGSUMMER_PLATFORM_PANELS", "on", 1); }
    void TearDown() override {
        ::unsetenv("BUGSUMMER_PLATFORM_PANELS");
        MapSceneTest::TearDown();
    }
};

TEST_F(PlatformPanelsTest, TheDevelopmentSwitchPlacesThemAndEachRewardIsTakenOnlyAsOftenAsAllowed) {
    engine::LogCapture log;
    ASSERT_TRUE(Click("Hud/TopBar/ButtonSidebar"));
    ASSERT_TRUE(Shown("Canvas/TTSidebarPanel"));
    ASSERT_TRUE(Click("TTSidebarPanel/Panel/ButtonClaim"));
    // This second click still lands, yet the count below stays at one REWARD_TICKETS: the claim
    // itself refuses, not a missing button.
    EXPECT_TRUE(Click("TTSidebarPanel/Panel/ButtonClaim"));
    EXPECT_EQ(PlayerData::ForestTicket(), TTSidebarPanel::REWARD_TICKETS);
    EXPECT_TRUE(TipShown(log, "tips1"));
    EXPECT_FALSE(Shown("Hud/TopBar/ButtonSidebar"));

    auto* sidebar = Find("Canvas/BiliBiliSiderBar")->GetComponent<BiliBiliRewardPanel>();
    sidebar->Show();
    ASSERT_TRUE(Click("BiliBiliSiderBar/Content/Panel/ButtonClaim"));
    // 150 is the balance before the claim.
    EXPECT_EQ(PlayerData::Money(), 150 + PlatformRewardManager::firstReward);
    sidebar->Show();
    EXPECT_FALSE(Shown("BiliBiliSiderBar/Content/Panel/ButtonClaim"));
    EXPECT_TRUE(Shown("BiliBiliSiderBar/Content/Panel/Claimed"));
    // Called directly, past the hidden button, so ClaimReward must keep the daily limit on its
    // own.
    sidebar->ClaimReward();
    EXPECT_EQ(PlayerData::Money(), 150 + PlatformRewardManager::firstReward);
    // The next day the smaller reward.
    GameClock::Advance(24 * 3600);
    // Show decides anew whether the button appears, so the panel has to be shown again after the
    // clock moves.
    sidebar->Show();
    ASSERT_TRUE(Click("BiliBiliSiderBar/Content/Panel/ButtonClaim"));
    EXPECT_EQ(PlayerData::Money(), 150 + PlatformRewardManager::firstReward + PlatformRewardManager::secondReward);
    // Without the host's answers nothing can be claimed.
    auto* shortcut = Find("Canvas/BiliBiliAddShortCut")->GetComponent<BiliBiliRewardPanel>();
    // Cleared before Show, because Show picks what is visible and ClaimReward must refuse as well.
    shortcut->canGetReward = false;
    shortcut->Show();
    EXPECT_FALSE(Shown("BiliBiliAddShortCut/Content/Panel/ButtonClaim"));
    shortcut->ClaimReward();
    EXPECT_EQ(PlayerData::Money(), 150 + PlatformRewardManager::firstReward + PlatformRewardManager::secondReward);
}

}  // namespace
