// End to end through the fight screens with the shipped tables: from the map table, open the
// fight setup, pick the team, fight the tournament's opponent and come back to the setup; switch
// to the season, pay the entry fee, fight a matched opponent and see the stars earned; lose and
// try again; then the week changes on the game clock and the last season's rank reward is paid
// and shown once. Buttons are pressed by their object paths, as a player would.
#include <gtest/gtest.h>

#include "../game/fightsetup/ShippedGame.h"
#include "../game/persistence/SaveTestEnv.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/SDK.h"
#include "game/dialogue/DialogueManager.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightTeamsManager.h"
#include "game/fightsetup/FightSeasonSetupUIManager.h"
#include "game/fightsetup/FightSetupUIManager.h"
#include "game/flow/GlobalData.h"
#include "game/hud/TableHUDManager.h"
#include "game/persistence/MainSaveData.h"
#include "game/player/PlayerData.h"
#include "game/season/DialogSeasonFightWin.h"
#include "game/season/FightSeasonStartEndManager.h"
#include "game/season/SeasonInfoAnimController.h"
#include "game/season/SeasonTournamentManager.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/TutorialManager.h"

namespace {

using shipped::Frames;

std::string Joined(const engine::LogCapture& log) {
    std::string all;
    for (const auto& line : log.Lines()) all += line.text + "\n";
    return all;
}
using shipped::Seconds;

class E2eFightScreens : public savetest::SaveTestEnv {
protected:
    void SetUp() override {
        SaveTestEnv::SetUp();
        ASSERT_TRUE(shipped::LoadGameData("English"));
        engine::GameObject::Create("SDK")->AddComponent<SDK>();
        // A player at season rank 6 (Larva III), so the end of the season pays a reward.
        MainSaveData save = SaveManager::GetMainSaveData();
        save.SeasonTournamentManagerSaveData.CurrentSeasonRank = 6;
        SaveManager::SetDefaultSave(save);
        SaveManager::ResetMainSave();
        shipped::Team({shipped::Bug("EmperorDragonfly", 12), shipped::Bug("StagBeetle", 12),
                       shipped::Bug("BuffTailedBumblebee", 12)});
        PlayerData::ChangeMoney(1000, true);
        ASSERT_EQ(CollectionManager::FightTeam().size(), 3u);
        engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_MAP));
        Frames(2);
    }
    void TearDown() override {
        engine::Resources::Reset();
        SaveTestEnv::TearDown();
    }

    static engine::GameObject* Find(const std::string& path) {
        std::string error;
        return engine::ObjectFinder::FindUnique(path, error);
    }
    static void Click(const std::string& path) {
        engine::GameObject* go = Find(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(go->activeInHierarchy()) << path;
        ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(*go)) << path;
        Frames(1);
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* go = Find(path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no text at " + path + ">";
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }
    // Frames until the scene is `name` and its curtain has opened, at most `seconds`.
    static bool WaitScene(std::string_view name, double seconds) {
        const auto settled = [&] { return Scene() == name && !engine::SceneManager::IsTransitioning(); };
        for (int i = 0; i < static_cast<int>(seconds * 60) && !settled(); ++i) Frames(1);
        return settled();
    }
    // Taps the dialogue box until its dialogue has ended, as a player does; false when none ran.
    static bool ClickThroughDialogue() {
        if (!DialogueManager::IsRunning()) return false;
        for (int i = 0; i < 1200 && DialogueManager::IsRunning(); ++i) {
            if (Shown("DialogueBox/Box/ClickArea"))
                engine::EventSystem::current()->SimulateClick(*Find("DialogueBox/Box/ClickArea"));
            Frames(1);
        }
        return !DialogueManager::IsRunning();
    }
    // Waits for the fight to start, then pushes one side out over its edge.
    static void FightTo(bool playerWins) {
        for (int i = 0; i < 600 && !FightManager::IsFightOngoing(); ++i) Frames(1);
        ASSERT_TRUE(FightManager::IsFightOngoing());
        FightTeam* loser = playerWins ? FightTeamsManager::OpponentTeam() : FightTeamsManager::PlayerTeam();
        loser->Knockback(3);
        for (int i = 0; i < 120 && FightManager::IsFightOngoing(); ++i) Frames(1);
        ASSERT_FALSE(FightManager::IsFightOngoing());
        Frames(40);  // the end screen comes up
    }
};

TEST_F(E2eFightScreens, TournamentSeasonRetryAndTheWeeksReward) {
    // The tournament: mode choice, setup, fight, back to the setup.
    TableHUDManager::MoveToFightSetup();
    ASSERT_TRUE(Shown("FightMode/ButtonNormalModeCard/ButtonNormalMode"));
    Click("ButtonNormalMode");
    ASSERT_TRUE(Shown("FightSetup"));
    const OpponentDataObject* first = TournamentManager::CurrentOpponent();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Text("FightSetup/OpponentCard/Name"), first->ProfileName());
    // Pick the team: the other one (empty: the fight button refuses it), then ours again.
    const bool ours = CollectionManager::IsFightTeam1();
    const std::string toggles = "FightSetup/PlayerCard/TeamActions/Dropdown/";
    Click("FightSetup/PlayerCard/TeamActions/ButtonTeamSwitch");
    Click(toggles + (ours ? "ToggleTeam2" : "ToggleTeam1"));
    EXPECT_NE(CollectionManager::IsFightTeam1(), ours);
    EXPECT_FALSE(Find("FightSetup/ButtonFight")->GetComponent<engine::Button>()->interactable);
    Click(toggles + (ours ? "ToggleTeam1" : "ToggleTeam2"));
    ASSERT_EQ(CollectionManager::IsFightTeam1(), ours);
    EXPECT_TRUE(Find("FightSetup/ButtonFight")->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(Text("FightSetup/PlayerCard/Slot1/Bug/Name"), CollectionManager::FightTeam()[0]->DisplayName());
    const int wins = PlayerData::Wins(), day = PlayerData::Day();
    engine::LogCapture log;
    Click("FightSetup/ButtonFight");
    // The opponent has a word first; the fight follows the dialogue.
    EXPECT_TRUE(ClickThroughDialogue());
    ASSERT_TRUE(WaitScene(SceneNames::SCENE_FIGHT, 2)) << Joined(log);
    // The first fight of the game: Mabel explains the push, and the fight waits for her.
    Frames(60);
    EXPECT_TRUE(TutorialManager::IsTutoFightDone());
    EXPECT_TRUE(DialogueManager::IsRunning()) << "the fight tutorial";
    EXPECT_FALSE(FightManager::IsFightOngoing());
    EXPECT_TRUE(ClickThroughDialogue());
    FightTo(true);
    Click("EndWin/ButtonWin");
    // The beaten opponent's words, then the map on a new day.
    EXPECT_TRUE(ClickThroughDialogue());
    ASSERT_TRUE(WaitScene(SceneNames::SCENE_MAP, 3));
    Frames(2);
    EXPECT_EQ(PlayerData::Wins(), wins + 1);
    EXPECT_EQ(PlayerData::Day(), day + 1);
    EXPECT_TRUE(Shown("FightSetup")) << "the map opened from a fight shows the fight setup again";
    EXPECT_NE(TournamentManager::CurrentOpponent(), first);

    // The season: pay the fee, matching, a fight, the stars earned.
    Click("FightSetup/ButtonBackToFightMode");
    Click("ButtonSeasonMode");
    ASSERT_TRUE(Shown("FightSeasonSetup"));
    const int fee = FightSeasonSetupUIManager::CurrentEntranceFee();
    ASSERT_GT(fee, 0);
    const int money = PlayerData::Money();
    const int star = SeasonTournamentManager::CurrentSeasonStar();
    Click("FightSeasonSetup/ButtonFight");
    EXPECT_EQ(PlayerData::Money(), money - fee);
    EXPECT_TRUE(FightSeasonSetupUIManager::IsMatching());
    ASSERT_TRUE(WaitScene(SceneNames::SCENE_FIGHT, 8));
    EXPECT_FALSE(DialogueManager::IsRunning()) << "the fight tutorial comes once";
    EXPECT_TRUE(GlobalData::IsSeasonFightOnGoing());
    const OpponentDataObjectPtr matched = GlobalData::OpponentDataObject();
    ASSERT_NE(matched, nullptr);
    FightTo(true);
    auto* winDialog = FightSeasonStartEndManager::Instance()->_dialogWin.Get();
    ASSERT_TRUE(winDialog->gameObject().activeInHierarchy()) << "the season win dialog";
    Seconds(9);  // the stars are earned, then the reward shows
    EXPECT_EQ(winDialog->_seasonInfo->ShownStar(), star + 1);
    ASSERT_TRUE(winDialog->IsShowingResult());
    Click("DialogSeasonWin/Panel/Result/ButtonClaim");
    ASSERT_TRUE(WaitScene(SceneNames::SCENE_MAP, 2));
    Frames(2);
    EXPECT_EQ(SeasonTournamentManager::CurrentSeasonStar(), star + 1);
    EXPECT_EQ(SeasonTournamentManager::CurrentSeasonWins(), 1);
    EXPECT_TRUE(Shown("FightSeasonSetup"));

    // Lose, try again after a video (nothing lost), lose again and give up.
    Click("FightSeasonSetup/ButtonFight");
    ASSERT_TRUE(WaitScene(SceneNames::SCENE_FIGHT, 8));
    const int againstId = GlobalData::OpponentDataObject()->iOpponentDataId;
    FightTo(false);
    Click("DialogSeasonLose/Panel/ButtonTryAgain");
    Seconds(4);  // the video
    ASSERT_TRUE(WaitScene(SceneNames::SCENE_FIGHT, 2));
    EXPECT_EQ(GlobalData::OpponentDataObject()->iOpponentDataId, againstId);
    EXPECT_EQ(SeasonTournamentManager::CurrentSeasonLoses(), 0);
    FightTo(false);
    Click("DialogSeasonLose/Panel/ButtonGiveUp");
    ASSERT_TRUE(WaitScene(SceneNames::SCENE_MAP, 2));
    EXPECT_EQ(SeasonTournamentManager::CurrentSeasonLoses(), 1);
    EXPECT_EQ(SeasonTournamentManager::CurrentSeasonStar(), star);

    // The week turns while the game runs: next Monday 04:00 local time.
    const int rank = SeasonTournamentManager::CurrentSeasonRank();
    const int moneyBefore = PlayerData::Money();
    GameClock::Advance(6 * 86400 - 6 * 3600 + 60);  // Tuesday 10:00 -> Monday 04:01
    Seconds(6);
    EXPECT_EQ(SeasonTournamentManager::LastSeasonRank(), rank);
    EXPECT_GT(PlayerData::Money(), moneyBefore);
    EXPECT_TRUE(Shown("DialogSeasonReward"));
    EXPECT_EQ(SeasonTournamentManager::CurrentSeasonRank(), 1);  // 6 - 5
    const int afterReward = PlayerData::Money();
    Seconds(12);
    EXPECT_EQ(PlayerData::Money(), afterReward) << "the reward is paid once";
}

}  // namespace
