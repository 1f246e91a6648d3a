/*
 * Plays fights to their end and checks what follows: the start banner, the plain and the doubled
 * reward, the save, the sounds and the way back to the map. The tests shorten a fight by pushing
 * one team over the edge, then press the end screen's buttons by calling their handlers. Player
 * data is read before and after, so the checks are on differences. A reward must be paid once,
 * whichever buttons are pressed and in whatever order. Time passes only through frames on the
 * virtual clock.
 */
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "game/ads/DevAdHost.h"
#include "game/ads/SDK.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundsManager.h"
#include "game/sound/AudioSetup.h"
#include "game/player/PlayerData.h"
#include "game/tournament/TournamentManager.h"

using namespace fighttest;

namespace {

class FightEndTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        MakeCard(1, ECardCategory::Buff, 99, {});
        auto* tournament = engine::GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();
        // Two opponents are needed so that a win has somewhere to go: the index moves from 0 to 1.
        // The first id, 101, is the one SetTeams gives to the opponent being fought.
        tournament->_opponents = {std::make_shared<OpponentDataObject>(101), std::make_shared<OpponentDataObject>(102)};
    }
    // Leaves the fight just won, with the end screen up and nothing collected yet. A badge above 0
    // goes into the opponent's row and so becomes part of the reward.
    void Win(int badge = 0) {
        SetTeams({MakeBug({10, 10, 1}, {1, 1, 1})}, {MakeBug({10, 10, 1}, {1})}, false, badge);
        LoadFight(true);
        Seconds(3.2);  // ready, go
        ASSERT_TRUE(FightManager::IsFightOngoing());
        // A position just past 1 puts the opponent over its edge; the end is noticed in the frame
        // that follows. The losing test does the same to the player's team with -1.01.
        FightTeamsManager::OpponentTeam()->MoveToPosition(1.01f);
        Frames(1);
        ASSERT_FALSE(FightManager::IsFightOngoing());
    }
    FightStartEndManager& End() { return *FightStartEndManager::Instance(); }
};

// Brackets the start between two moments: at 2.9 seconds the fight is still waiting, at 3.1 it
// runs. One second later the go sign must be gone.
TEST_F(FightEndTest, TheReadyGoStartRunsTheFightAfterTheBanner) {
    SetTeams({MakeBug({10, 10, 1}, {1, 1, 1})}, {MakeBug({10, 10, 1}, {1})});
    LoadFight(true);
    Seconds(2.9);
    EXPECT_FALSE(FightManager::IsFightOngoing());
    EXPECT_TRUE(End()._ready->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(FightManager::IsFightOngoing());
    EXPECT_TRUE(End()._go->activeSelf());
    Seconds(1.0);
    EXPECT_FALSE(End()._go->activeSelf());
}

TEST_F(FightEndTest, ThePlainRewardIsTakenOnceAndLeadsToTheMap) {
    Win(2);
    EXPECT_EQ(End().LastTrigger(), "WinBadge");
    const int money = PlayerData::Money(), wins = PlayerData::Wins();
    End().OnButtonEndWinClicked();
    // The second click and the click for the doubled reward must change nothing: the money rises
    // by the row's 100 and not by 200 or more.
    End().OnButtonEndWinClicked();
    End().OnButtonEndThreeWinCLick();
    EXPECT_EQ(PlayerData::Money(), money + 100);
    EXPECT_EQ(PlayerData::Wins(), wins + 1);
    EXPECT_EQ(PlayerData::BadgeLevel(), 2);
    EXPECT_EQ(TournamentManager::CurrentOpponentIndex(), 1);
    Seconds(3);  // through the day curtain
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneNames::SCENE_MAP);
}

TEST_F(FightEndTest, AGameClosedOnTheWinDialogueKeepsTheWholeRewardOnce) {
    Win(2);
    const int money = PlayerData::Money(), candies = PlayerData::Candies(), wins = PlayerData::Wins(),
              day = PlayerData::Day();
    // This replacement never calls the function it is given, so the flow stays stuck in the
    // dialogue. The checks below therefore show that the reward was booked at the click and not
    // after the talk.
    End().playDialogue = [](const std::vector<IDialogue>&, std::function<void()>) {};  // still talking
    End().OnButtonEndWinClicked();
    Frames(1);                 // the frame of the click ends
    SaveManager::Flush();      // the game is closed here (its saves written) and started again
    // Starting the engine afresh and loading the save means that the values below come from what
    // was written. 7 candies and rank 90 are the figures SetTeams puts in the opponent's row.
    engine::Engine::Init({});
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    EXPECT_EQ(PlayerData::Money(), money + 100);
    EXPECT_EQ(PlayerData::Candies(), candies + 7);
    EXPECT_EQ(PlayerData::Wins(), wins + 1);
    EXPECT_EQ(PlayerData::Day(), day + 1);
    EXPECT_EQ(PlayerData::BadgeLevel(), 2);
    EXPECT_EQ(PlayerData::Rank(), 90);
    EXPECT_EQ(TournamentManager::CurrentOpponentIndex(), 1);  // the beaten opponent is not met again
}

TEST_F(FightEndTest, TheFightIsHeardOnTheSoundAndMusicManagers) {
    // Both managers are made before the fight loads, so that they are there when the scene starts
    // up and asks for its music.
    auto* music = AudioSetup::CreateMusicManager()->GetComponent<MusicManager>();
    AudioSetup::CreateSoundsManager();
    SetTeams({MakeBug({10, 10, 1}, {1, 1, 1})}, {MakeBug({10, 10, 1}, {1})});
    LoadFight(true);
    EXPECT_EQ(MusicManager::CurrentMusic().Name, EMusicName::Fight);  // prepared at start-up...
    EXPECT_FALSE(music->_audioSourceMusic->isPlaying());
    Seconds(3.2);
    EXPECT_TRUE(music->_audioSourceMusic->isPlaying());  // ...and started with the go
    EXPECT_FALSE(SoundsManager::SoundAudioSources().empty());  // the countdown
    FightTeamsManager::OpponentTeam()->MoveToPosition(1.01f);
    Frames(1);
    End().OnAnimatorPlayMusicWin();
    EXPECT_EQ(MusicManager::CurrentMusic().Name, EMusicName::FightWin);
    EXPECT_TRUE(music->_audioSourceMusic->isPlaying());
}

TEST_F(FightEndTest, TheDoubledRewardComesOnlyAfterTheAdvertisementAndOnlyOnce) {
    Win();
    engine::LogCapture log;
    const int money = PlayerData::Money(), candies = PlayerData::Candies(), day = PlayerData::Day();
    // The click only asks for the advertisement. The reward waits for the report sent by hand
    // below, and is then twice the row's figures: 200 money and 14 candies.
    End().OnButtonEndThreeWinCLick();
    EXPECT_TRUE(log.Contains("ADS 广告入口"));
    EXPECT_EQ(PlayerData::Money(), money);  // nothing before the advertisement reports
    SDK::single->HandleRewardVideo("ok");
    EXPECT_TRUE(log.Contains("点击2倍领取！"));
    EXPECT_EQ(PlayerData::Money(), money + 200);
    EXPECT_EQ(PlayerData::Candies(), candies + 14);
    EXPECT_EQ(PlayerData::Day(), day + 1);
    EXPECT_EQ(TournamentManager::CurrentOpponentIndex(), 1);
    End().OnButtonEndWinClicked();  // too late: the reward is taken
    EXPECT_EQ(PlayerData::Money(), money + 200);
    EXPECT_NE(End().LastTrigger(), "Stop");  // the screen waits half a second before moving on
    Seconds(0.6 + 3);  // the half second, then the day curtain
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneNames::SCENE_MAP);
}

// Here nobody sends the report by hand. The host has to do it by itself, later than 2.0 seconds
// after the click and no later than 3.2.
TEST_F(FightEndTest, TheDevelopmentHostReportsTheRewardOnTheVirtualClock) {
    Win();
    const int money = PlayerData::Money();
    End().OnButtonEndThreeWinCLick();
    Seconds(2.0);
    EXPECT_EQ(PlayerData::Money(), money);
    Seconds(1.2);
    EXPECT_EQ(PlayerData::Money(), money + 200);
}

// Without an advertisement host (the desktop's default) the doubled reward can never come, so the
// win screen offers only the plain one; with the development host both are there.
TEST_F(FightEndTest, TheDoubledRewardButtonIsThereOnlyWithAnAdvertisementHost) {
    for (const bool host : {false, true}) {
        // A fresh process's component: the previous fight's one lives on with its own host.
        if (SDK::single) engine::DestroyImmediate(&SDK::single->gameObject());
        // Set before the scene is loaded, so the win screen is built with this choice already
        // made.
        DevAdHost::SetEnabled(host);
        engine::SceneManager::LoadScene(SceneNames::SCENE_FIGHT);
        Frames(2);
        engine::GameObject* doubled = nullptr;
        // Searches down from the root objects by path, because the button has to be found in the
        // round where it is switched off as well.
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (auto* t = root->transform().Find("EndScreens/EndWin/ButtonDouble")) doubled = &t->gameObject();
        ASSERT_NE(doubled, nullptr);
        EXPECT_EQ(doubled->activeSelf(), host);
    }
    // The setting is static and would carry over into later tests, so the forced choice is taken
    // back.
    DevAdHost::SetEnabled(std::nullopt);
}

// The money is read after the loss is shown and again on the map, and the index must stay 0, so
// the same opponent is met again.
TEST_F(FightEndTest, LosingCostsNothingAndGoesBackToTheMap) {
    SetTeams({MakeBug({10, 10, 1}, {1, 1, 1})}, {MakeBug({10, 10, 1}, {1})});
    LoadFight(true);
    Seconds(3.2);
    FightTeamsManager::PlayerTeam()->MoveToPosition(-1.01f);
    Frames(1);
    EXPECT_EQ(End().LastTrigger(), "Lose");
    const int money = PlayerData::Money();
    End().OnButtonEndLoseClicked();
    Seconds(3);  // through the curtain
    EXPECT_EQ(PlayerData::Money(), money);
    EXPECT_EQ(TournamentManager::CurrentOpponentIndex(), 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneNames::SCENE_MAP);
}

}  // namespace
