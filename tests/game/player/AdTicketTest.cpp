// Advertisement tickets: a destination allows AdTicketMax tickets, then a cool-down of
// AdTicketInterval hours that starts when the last of them is taken.
#include <gtest/gtest.h>

#include "../config/TableFixture.h"
#include "../persistence/SaveTestEnv.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/config/ConfigManager.h"
#include "game/localization/LocalLanguage.h"
#include "game/persistence/MainSaveData.h"
#include "game/player/PlayerData.h"

using P = PlayerData;
using D = EDestinationName;

namespace {

class AdTicketTest : public savetest::SaveTestEnv {
protected:
    void SetUp() override {
        SaveTestEnv::SetUp();
        // The expected "Get(0/3)" takes its word from the English column of the "gain" row below,
        // so the language has to be fixed.
        LocalLanguage::Set(SystemLanguage::English);
        fixture::Tables tables = fixture::Tables::Minimal();
        tables.Set("语言表", fixture::Table({"h0", "h1", "farm#-#Farm#-#农场", "201#-#Kick#-#飞踢", "202#-#Guard#-#守护",
                                             "301#-#Ant#-#蚂蚁", "302#-#Bee#-#蜜蜂", "gain#-#Get#-#获得"}));
        // Farm: at most 3 tickets by advertisement, then 24 hours to wait.
        std::vector<std::string> maps = fixture::MapTableHeader();
        // The closing 3 and 24 are the limit and the hours. The tests pass the same numbers to the
        // queries, while RecordAdTicketGet gets neither, so keep the row and those arguments in
        // step.
        maps.push_back("102001#-#Farm#-#农场#-#1#-#1#-#3#-#1#-#50#-#0#-#0#-#0#-#Farm#-#FarmTicket#-#Farm#-#3#-#24");
        tables.Set("地图配置表", fixture::Table(maps));
        tables.Install();
        _config = engine::GameObject::Create("Config")->AddComponent<ConfigManager>();
        // The tables must be installed before this load. A fatal failure here ends SetUp, and
        // gtest then skips the test body, so no test runs without PlayerData.
        ASSERT_TRUE(_config->LoadAll());
        engine::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
    }
    void TearDown() override {
        engine::Resources::Reset();
        SaveTestEnv::TearDown();
    }
    ConfigManager* _config = nullptr;
};

TEST_F(AdTicketTest, LimitStartsACoolDownThatEndsAfterTheInterval) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(P::CanGetAdTicket(D::Farm, 3, 24));
        EXPECT_EQ(P::GetAdTicketTimeText(D::Farm, 24), "");
        P::RecordAdTicketGet(D::Farm);
    }
    // The clock has not moved since the pin, so the third ticket's moment is the pinned time
    // itself. The stamp is already there before any query sees the full count.
    EXPECT_EQ(P::AdTicketTimestamps()[0], savetest::kTuesdayMorning);
    EXPECT_FALSE(P::CanGetAdTicket(D::Farm, 3, 24));
    EXPECT_EQ(P::GetAdTicketCountText(D::Farm, 3), "Get(0/3)");

    GameClock::Advance(1);
    EXPECT_EQ(P::GetAdTicketTimeText(D::Farm, 24), "23:59:59");
    // With the second already passed this makes 86399 of 86400 seconds, so one is left and the
    // ticket is still refused.
    GameClock::Advance(24 * 3600 - 2);  // the cool-down's last second
    EXPECT_EQ(P::GetAdTicketTimeText(D::Farm, 24), "00:00:01");
    EXPECT_FALSE(P::CanGetAdTicket(D::Farm, 3, 24));

    GameClock::Advance(1);  // 24 hours after the third ticket
    EXPECT_EQ(P::GetAdTicketTimeText(D::Farm, 24), "");
    EXPECT_TRUE(P::CanGetAdTicket(D::Farm, 3, 24));
    // Once the interval is over, count and timestamp are both back at 0, which opens a full window
    // of 3 rather than a single extra ticket.
    EXPECT_EQ(P::AdTicketCounts()[0], 0);
    EXPECT_EQ(P::AdTicketTimestamps()[0], 0);
    EXPECT_EQ(P::GetAdTicketCountText(D::Farm, 3), "Get(3/3)");
}

TEST_F(AdTicketTest, OtherDestinationsKeepTheirOwnWindow) {
    for (int i = 0; i < 3; ++i) P::RecordAdTicketGet(D::Farm);
    EXPECT_TRUE(P::CanGetAdTicket(D::Lake, 3, 24));
    EXPECT_EQ(P::AdTicketCounts()[1], 0);
}

TEST_F(AdTicketTest, DestinationsWithoutAnIndex) {
    EXPECT_EQ(P::GetDestinationIndex(D::Farm), 0);
    EXPECT_EQ(P::GetDestinationIndex(D::Swamp), 3);
    EXPECT_EQ(P::GetDestinationIndex(static_cast<D>(102005)), -1);
    EXPECT_EQ(P::GetDestinationIndex(D::None), -1);
    // An index of -1 must not reach the four-slot lists: the queries answer false or empty text,
    // and the record call changes no count.
    EXPECT_FALSE(P::CanGetAdTicket(D::None, 3, 24));
    EXPECT_EQ(P::GetAdTicketTimeText(D::None, 24), "");
    EXPECT_EQ(P::GetAdTicketCountText(D::None, 3), "");
    P::RecordAdTicketGet(D::None);
    EXPECT_EQ(P::AdTicketCounts(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(AdTicketTest, LongCoolDownShowsWholeHours) {
    for (int i = 0; i < 3; ++i) P::RecordAdTicketGet(D::Farm);
    GameClock::Advance(60);
    // 48 hours less 60 seconds is 172740 seconds, or 47:59:00. The hours run past 23 instead of
    // wrapping into days.
    EXPECT_EQ(P::GetAdTicketTimeText(D::Farm, 48), "47:59:00");
}

TEST_F(AdTicketTest, CountAtTheLimitWithoutACoolDownWaitsOneIntervalInsteadOfLockingForGood) {
    PlayerSaveData damaged;
    damaged.AdTicketCounts = {5, 0, 0, 0};
    damaged.AdTicketTimestamps = {0, 0, 0, 0};
    P::LoadSave(damaged);
    EXPECT_FALSE(P::CanGetAdTicket(D::Farm, 3, 24));
    // A count of 5 is over the limit with no start time to measure from. After the refusal the
    // stamp holds the current time, so the wait has an end 24 hours later.
    EXPECT_EQ(P::AdTicketTimestamps()[0], savetest::kTuesdayMorning);
    GameClock::Advance(24 * 3600);
    EXPECT_TRUE(P::CanGetAdTicket(D::Farm, 3, 24));
}

}  // namespace
