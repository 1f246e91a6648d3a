/*
 * Checks the sidebar and shortcut rewards from claim to save: a claim adds money, records the
 * local date as text and reaches the main save data after a flush. The fixture loads a save first,
 * and the tests then claim through the manager's instance under a pinned clock. One test moves
 * that clock over midnight, the other destroys the manager and saves again.
 */
#include <gtest/gtest.h>

#include "../persistence/SaveTestEnv.h"
#include "game/persistence/MainSaveData.h"
#include "game/platformreward/PlatformRewardManager.h"
#include "game/player/PlayerData.h"

namespace {

class PlatformRewardManagerTest : public savetest::SaveTestEnv {
protected:
    void SetUp() override {
        SaveTestEnv::SetUp();
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
    }
};

TEST_F(PlatformRewardManagerTest, FirstClaimPaysFiftyLaterDaysTenOncePerDay) {
    PlatformRewardManager* rewards = PlatformRewardManager::Instance();
    ASSERT_NE(rewards, nullptr);
    int money = PlayerData::Money();
    engine::LogCapture log;

    EXPECT_FALSE(PlatformRewardManager::IsClaimedToday(rewards->SidebarClaimedDate()));
    EXPECT_TRUE(rewards->ClaimSidebarReward());
    EXPECT_EQ(PlayerData::Money(), money + 50);
    EXPECT_TRUE(log.Contains("================成功领取sidebar奖励"));
    EXPECT_TRUE(rewards->SidebarIsFirstClaimed());
    EXPECT_EQ(rewards->SidebarClaimedDate(), "2025/6/10");
    EXPECT_TRUE(PlatformRewardManager::IsClaimedToday(rewards->SidebarClaimedDate()));
    EXPECT_FALSE(rewards->ClaimSidebarReward());  // the rest of the day
    EXPECT_EQ(PlayerData::Money(), money + 50);

    // 10:00 plus 14 hours is exactly 00:00 on June 11. A new claim opens with the calendar date,
    // not after 24 hours.
    GameClock::Advance(14 * 3600);  // past local midnight
    EXPECT_FALSE(PlatformRewardManager::IsClaimedToday(rewards->SidebarClaimedDate()));
    EXPECT_TRUE(rewards->ClaimSidebarReward());
    EXPECT_EQ(PlayerData::Money(), money + 60);

    // The shortcut keeps its own books.
    EXPECT_TRUE(rewards->ClaimShortcutReward());
    // 60 so far plus 50: the shortcut still pays its first-claim amount although the sidebar's is
    // used up.
    EXPECT_EQ(PlayerData::Money(), money + 110);
    EXPECT_TRUE(log.Contains("================成功领取shortcut奖励"));
    // Claims are saved with the frame they are made in.
    SaveManager::Flush();
    EXPECT_EQ(SaveManager::GetMainSaveData().platformRewardSaveData,
              (PlatformRewardSaveData{"2025/6/11", true, "2025/6/11", true}));
}

TEST_F(PlatformRewardManagerTest, AfterShutdownTheLastSavedBooksAreKept) {
    PlatformRewardManager::Instance()->ClaimShortcutReward();
    SaveManager::Flush();  // the frame of the claim ends, its save is written
    engine::DestroyImmediate(&PlatformRewardManager::Instance()->gameObject());
    EXPECT_EQ(PlatformRewardManager::Instance(), nullptr);
    // With no manager left to ask, the save must carry over the section written before; defaults
    // here would lose the first-claim flag.
    ASSERT_TRUE(SaveManager::SaveMain(false));
    EXPECT_TRUE(SaveManager::GetMainSaveData().platformRewardSaveData.ShortcutIsFirstClaimed);
}

}  // namespace
