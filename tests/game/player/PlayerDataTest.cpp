/*
 * Exercises the player's currencies, levels, rewards and guide progress, and checks which changes
 * notify listeners and which reach the disk. The fixture counts money and candy events through
 * subscriptions made in SetUp. Saving is observed through the file itself: a test loads the
 * default save, deletes the file, makes one change and looks whether the file is back. Tests that
 * skip the load check only the values in memory, the events, sounds or log lines.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../persistence/SaveTestEnv.h"
#include "engine/core/GameObject.h"
#include "game/achievements/AchievementsManager.h"
#include "game/audio/SoundsManager.h"
#include "game/persistence/DataCenter.h"
#include "game/persistence/MainSaveData.h"
#include "game/player/PlayerData.h"

using P = PlayerData;

namespace {

class PlayerDataTest : public savetest::SaveTestEnv {
protected:
    void SetUp() override {
        SaveTestEnv::SetUp();
        engine::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        P::OnMoneyChangedEvent().Add([this] { ++_moneyEvents; });
        P::OnCandiesChangedEvent().Add([this] { ++_candyEvents; });
    }
    // Loads the default save, so that saves are written from here on.
    void LoadGame() {
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        ASSERT_TRUE(SaveManager::IsSaveLoaded());
    }
    // The player part of the main save file as it is on disk; null when there is no file.
    nlohmann::json SavedPlayer() const {
        // Without this wait a test could read the file before the change it has just made is
        // written.
        SaveManager::Flush();  // the writer works in the background
        if (!DataCenter::IsFileExist(SaveManager::MAIN_SAVE_FILE)) return nullptr;
        auto json = nlohmann::json::parse(DataCenter::LoadFileData(SaveManager::MAIN_SAVE_FILE, true), nullptr, false);
        // Unparsable text is also returned as null, so a null result means that no readable save
        // exists, not strictly that the file is absent.
        return json.is_discarded() ? nlohmann::json() : json["PlayerSaveData"];
    }
    void RemoveSaveFile() const {
        // A write still pending from earlier steps could bring the file back after the deletion
        // and pass for a save made by the change under test.
        SaveManager::Flush();
        DataCenter::DeleteFile(SaveManager::MAIN_SAVE_FILE);
    }

    int _moneyEvents = 0;
    int _candyEvents = 0;
};

TEST_F(PlayerDataTest, ZeroMoneyChangeDoesNothingAtAll) {
    LoadGame();
    RemoveSaveFile();
    P::ChangeMoney(0, false);
    EXPECT_EQ(_moneyEvents, 0);
    // The file was deleted just before, so null shows that the call wrote nothing.
    EXPECT_TRUE(SavedPlayer().is_null());
}

TEST_F(PlayerDataTest, MoneyChangeRingsTheCoinUnlessSilenced) {
    auto played = [] {
        // No frame is run between the two changes, so the list keeps growing and the second count
        // covers both calls.
        const auto& sounds = SoundsManager::SoundsPlayedThisFrame();
        return std::count(sounds.begin(), sounds.end(), ESoundName::CoinBuy);
    };
    P::ChangeMoney(5, true);
    EXPECT_EQ(played(), 0);
    P::ChangeMoney(5, false);
    EXPECT_EQ(played(), 1);
    EXPECT_EQ(P::Money(), 10);
}

TEST_F(PlayerDataTest, MoneyClampsAtZeroNotifiesAndSaves) {
    LoadGame();
    // Brings the balance to 200 whatever the default save starts with. This change raises an event
    // and may save too, hence the deletion and the counter reset after it.
    P::ChangeMoney(200 - P::Money(), true);
    RemoveSaveFile();
    _moneyEvents = 0;
    // 200 - 500 would be -300; the balance stops at 0 and the change still counts as one event and
    // one save.
    P::ChangeMoney(-500, true);
    EXPECT_EQ(P::Money(), 0);
    EXPECT_EQ(_moneyEvents, 1);
    ASSERT_FALSE(SavedPlayer().is_null());
    EXPECT_EQ(SavedPlayer()["Money"], 0);
}

TEST_F(PlayerDataTest, CurrenciesAndTicketsClampAtZero) {
    P::ChangeCandies(0);
    EXPECT_EQ(_candyEvents, 1);  // also for 0
    P::ChangeCandies(-3);
    EXPECT_EQ(P::Candies(), 0);
    P::ChangeHoney(5);
    P::ChangeHoney(-9);
    EXPECT_EQ(P::Honey(), 0);
    EXPECT_TRUE(P::HasCandies(0));
    EXPECT_FALSE(P::HasCandies(1));

    P::ChangeTicket(2, ETicket::LakeTicket);
    P::ChangeTicket(-5, ETicket::FarmTicket);
    P::ChangeTicket(3, static_cast<ETicket>(9));  // no such kind: nothing but the notification
    EXPECT_EQ(P::LakeTicket(), 2);
    EXPECT_EQ(P::FarmTicket(), 0);
    // Three matches the three ChangeTicket calls, so the clamped and the unknown kind notify as
    // well. The candy and honey changes add nothing to this counter.
    EXPECT_EQ(_moneyEvents, 3);
    EXPECT_EQ(_candyEvents, 2);
    P::SetDailySouvenirsWatchTimes(-2);
    EXPECT_EQ(P::DailySouvenirsWatchTimes(), 0);
}

TEST_F(PlayerDataTest, ProgressOnlyMovesOneWay) {
    auto* achievements = engine::GameObject::Create("Achievements")->AddComponent<AchievementsManager>();
    (void)achievements;
    PlayerSaveData saved;
    saved.BadgeLevel = 2;
    saved.Rank = 3;
    saved.Day = 30;
    P::LoadSave(saved);
    // A smaller rank number is the better one: from 3, a change to 5 is ignored and a change to 1
    // is taken.
    P::ChangeRank(5);
    EXPECT_EQ(P::Rank(), 3);
    P::ChangeRank(1);
    EXPECT_EQ(P::Rank(), 1);
    P::ChangeBadgeLevel(2);
    // Level 2 was set by the load, so asking for 2 again is no rise and does not run the
    // achievement check. The step to 3 does.
    EXPECT_FALSE(AchievementsManager::IsUnlocked(EAchievementName::ACHIEVEMENT_BADGE_2));  // no re-check
    P::ChangeBadgeLevel(3);
    EXPECT_EQ(P::BadgeLevel(), 3);
    EXPECT_TRUE(AchievementsManager::IsUnlocked(EAchievementName::ACHIEVEMENT_BADGE_3));
    P::NewDay();
    EXPECT_EQ(P::Day(), 31);
    P::NewDay();
    // Day 31 is the last: 30 goes to 31, and a further NewDay leaves it there.
    EXPECT_EQ(P::Day(), 31);
    EXPECT_EQ(P::DayText(), "31");
}

TEST_F(PlayerDataTest, EquipmentLevelsAndUnknownEquipment) {
    LoadGame();
    // The starting level is read from the loaded save, so the test holds whatever the default is.
    const int boots = P::BootsLevel();
    P::LevelUpEquipment(EPlayerEquipment::Boots);
    EXPECT_EQ(P::GetEquipmentLevel(EPlayerEquipment::Boots), boots + 1);
    EXPECT_EQ(SavedPlayer()["BootsLevel"], boots + 1);
    EXPECT_EQ(P::GetEquipmentLevel(static_cast<EPlayerEquipment>(7)), 0);
    RemoveSaveFile();
    P::LevelUpEquipment(static_cast<EPlayerEquipment>(7));  // nothing rises, but it still saves
    EXPECT_FALSE(SavedPlayer().is_null());
}

TEST_F(PlayerDataTest, DailyRewardClaimState) {
    struct Case {
        int from, stude, to;
    };
    // The states act as two flags: claiming 2 in state 1 gives 3, and claiming 1 again in state 1
    // changes nothing. Zero is the exception, as it clears both.
    const Case cases[] = {{0, 1, 1}, {1, 2, 3}, {2, 1, 3}, {1, 1, 1}, {3, 0, 0}, {1, 0, 0},
                          {0, 2, 2}, {3, 1, 3}, {2, 2, 2}, {0, 3, 3}};
    for (const Case& c : cases) {
        // Clears what the previous case left; otherwise its flags would add to this one's starting
        // state.
        P::SetHasGetDailySouvenirs(0);
        if (c.from == 3) {
            P::SetHasGetDailySouvenirs(1);
            P::SetHasGetDailySouvenirs(2);
        } else if (c.from != 0) {
            P::SetHasGetDailySouvenirs(c.from);
        }
        ASSERT_EQ(P::HasGetDailySouvenirs(), c.from);
        P::SetHasGetDailySouvenirs(c.stude);
        EXPECT_EQ(P::HasGetDailySouvenirs(), c.to) << c.from << " with " << c.stude;
    }
}

TEST_F(PlayerDataTest, GuideIdIsStoredOnceAndSavedOnce) {
    LoadGame();
    EXPECT_FALSE(P::CheckCompleteGuideId(7));
    RemoveSaveFile();
    P::AddCompleteGuideId(7);
    EXPECT_EQ(SavedPlayer()["CompleteGuideIds"], nlohmann::json::array({7}));
    RemoveSaveFile();
    P::AddCompleteGuideId(7);
    // The repeated id leaves the list unchanged and causes no write, so the deleted file stays
    // away.
    EXPECT_TRUE(SavedPlayer().is_null());
    EXPECT_EQ(P::CompleteGuideIds(), std::vector<int>{7});
    EXPECT_TRUE(P::CheckCompleteGuideId(7));
}

TEST_F(PlayerDataTest, LoadRepairsAdListsAndStampsThePiggyBank) {
    PlayerSaveData saved;
    saved.BootsLevel = 2;
    saved.AdTicketCounts = {1, 2, 3, 0};
    saved.AdTicketTimestamps = {5, 6, 7};
    saved.SummerPiggyBankTime = 0;
    engine::LogCapture log;
    P::LoadSave(saved);
    EXPECT_TRUE(log.Contains("BootsLevel 2"));
    EXPECT_EQ(P::AdTicketCounts(), (std::vector<int>{1, 2, 3, 0}));
    // Three entries instead of four make the whole list invalid: it becomes four zeros, and 5, 6
    // and 7 are not kept. The counts have the right length and stay as they were.
    EXPECT_EQ(P::AdTicketTimestamps(), (std::vector<std::int64_t>{0, 0, 0, 0}));
    // A stored time of 0 is taken as not yet set and replaced by the current time, while 1234
    // further down is kept.
    EXPECT_EQ(P::SummerPiggyBankTime(), static_cast<std::uint32_t>(savetest::kTuesdayMorning));
    EXPECT_EQ(P::PrepareSaveData().SummerPiggyBankTime, savetest::kTuesdayMorning);

    saved.AdTicketCounts = {};
    saved.SummerPiggyBankTime = 1234;
    P::LoadSave(saved);
    EXPECT_EQ(P::AdTicketCounts(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(P::SummerPiggyBankTime(), 1234u);
}

TEST_F(PlayerDataTest, SaveRecordIsASnapshot) {
    P::AddCompleteGuideId(1);
    P::SetDailySouvenirsDayDatas({DailySouvenirsData{EDailySouvenirs::Coin, 100, 0}});
    // A record that still shared the live lists would show two guide ids and no daily rewards
    // after the calls below.
    PlayerSaveData snapshot = P::PrepareSaveData();
    P::AddCompleteGuideId(2);
    P::SetDailySouvenirsDayDatas({});
    EXPECT_EQ(snapshot.CompleteGuideIds, std::vector<int>{1});
    EXPECT_EQ(snapshot.DailySouvenirsDayDatas.size(), 1u);
}

TEST_F(PlayerDataTest, DailyRewardDateIsTheLocalDate) {
    // 2025-06-10 23:59:59 at UTC+8, then one second later.
    GameClock::ScopedOverride clock(1749571199, 8 * 3600);
    // In UTC it is 15:59:59 here and 16:00:00 after the step, the same date both times, so only a
    // local date can change between the two calls.
    P::SetDailySouvenirsDayTime();
    EXPECT_EQ(P::DailySouvenirsDayTime(), "20250610");
    GameClock::Advance(1);
    P::SetDailySouvenirsDayTime();
    EXPECT_EQ(P::DailySouvenirsDayTime(), "20250611");
}

}  // namespace
