// The fight screens drawn through the real window (Xvfb in the test command), in English and in
// Chinese, with the shipped tables: the fight setup, the season setup, a fight with three bugs a
// side and three modifiers on the player, a badge win and a season star screen. Each is saved as
// a PNG (to $BUGSUMMER_SHOTS/fight, else /tmp/bugsummer-shots/fight) and checked by its pixels.
// With no display the test is skipped.
#include <gtest/gtest.h>

#ifdef BUGSUMMER_HAS_DESKTOP

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/FrameLoop.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/AdsBridge.h"
#include "game/ads/SDK.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightModifiersManager.h"
#include "game/fight/FightOpponentCardsManager.h"
#include "game/fight/FightStartEndManager.h"
#include "game/fight/FightTeamsManager.h"
#include "game/flow/GlobalData.h"
#include "game/fightsetup/FightSeasonSetupUIManager.h"
#include "game/fightsetup/FightSetupUIManager.h"
#include "game/persistence/MainSaveData.h"
#include "game/tutorial/DialogTip.h"
#include "game/hud/TableHUDManager.h"
#include "game/map/MapManager.h"
#include "game/player/PlayerData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/season/DialogSeasonFightLose.h"
#include "game/season/DialogSeasonFightWin.h"
#include "game/season/SeasonTournamentManager.h"
#include "game/tournament/TournamentManager.h"
#include "tests/game/fightsetup/ShippedGame.h"
#include "tests/visual/Pixels.h"
#include "tests/visual/WindowFixture.h"

namespace {

using visual::Area;
using visual::Count;
using visual::Ink;
using visual::Pixel;

// The golden star (#FFC93C) and the badges' gold.
bool Green(Pixel p) { return p.g > p.r + 30 && p.g > p.b + 30; }
bool Gold(Pixel p) { return p.r > 200 && p.g > 150 && p.g < 230 && p.b < 110; }
// A saturated colour (pictures, not panels or ink).
bool Colourful(Pixel p) {
    const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
    return hi - lo > 60;
}
// The cream of the panels (#FFF8E7).
bool Cream(Pixel p) { return visual::Near(p, 0xFF, 0xF8, 0xE7, 8); }
Area Centred(int x, int y, int width, int height) { return {960 + x - width / 2, 540 + y - height / 2, width, height}; }

int Colours(const engine::Bitmap& shot, Area area) {
    std::set<int> colours;
    for (int y = area.y; y < area.y + area.height; y += 3)
        for (int x = area.x; x < area.x + area.width; x += 3) {
            const Pixel p = visual::At(shot, x, y);
            colours.insert((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
        }
    return static_cast<int>(colours.size());
}

class FightScreensVisual : public visual::WindowTest, public ::testing::WithParamInterface<visual::Language> {
protected:
    FightScreensVisual() : WindowTest({.folder = "fight", .shotName = "{what}_{language}"}) {}
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        PinClock(1749520800, 8 * 3600);  // a Tuesday morning
        UseLanguage(GetParam());
        ASSERT_TRUE(shipped::LoadGameData(GetParam().option));
        engine::GameObject::Create("SDK")->AddComponent<SDK>();
        shipped::Team({shipped::Bug("EmperorDragonfly", 14, true), shipped::Bug("StagBeetle", 14),
                       shipped::Bug("BuffTailedBumblebee", 14)});
        PlayerData::ChangeMoney(800, true);
    }

    engine::Bitmap Shot(const std::string& what) {
        // The fixture's loop steps its clock 1/60 s a frame, so the time spent in shipped::Frames
        // since the last shot does not count as one long frame.
        EXPECT_TRUE(loop->Run(3));
        return WindowTest::Shot(what);
    }

    static void OpenTable(EFightMode mode) {
        // A player with a team is past the map's first guide and the opening dialogues.
        PlayerData::AddCompleteGuideId(MapManager::GUIDE_FARM);
        TutorialManager::SetIsTutoMapDone(true);
        TutorialManager::SetIsTutoFightSetupDone(true);
        engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_MAP));
        shipped::Frames(2);
        TableHUDManager::SetFightMode(mode);
        TableHUDManager::MoveToFightSetup();
        shipped::Frames(3);
    }

    // A fight against the first ladder opponent with three bugs and, for a badge win, a badge.
    static OpponentDataObjectPtr Opponent(bool withBadge) {
        for (int i = 0; i < 64; ++i) {
            TournamentManager::SetCurrentOpponentIndex(i);
            const OpponentDataObject* o = TournamentManager::CurrentOpponent();
            if (o && o->FightTeam().size() == 3 && (!withBadge || o->RewardBadge() > 0))
                return std::make_shared<OpponentDataObject>(*o);
        }
        return nullptr;
    }
    static void LoadFight(const OpponentDataObjectPtr& opponent) {
        GlobalData::SetOpponent(opponent);
        TutorialManager::SetIsTutoFightDone(true);  // past the first fight's tutorial
        engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_FIGHT));
        shipped::Frames(2);
    }
    static void WaitForStart() {
        for (int i = 0; i < 400 && !FightManager::IsFightOngoing(); ++i) shipped::Frames(1);
    }

};

TEST_P(FightScreensVisual, FightSetupShowsBothTeamsTheRewardAndTheFightButton) {
    OpenTable(EFightMode::Normal);
    const engine::Bitmap shot = Shot("fight_setup");
    // Both cards are cream panels with their texts; the fight button is leaf green.
    EXPECT_GT(Count(shot, Centred(-470, 10, 700, 600), Cream), 60000);
    EXPECT_GT(Count(shot, Centred(470, 10, 700, 600), Cream), 40000);
    EXPECT_GT(Count(shot, Centred(-470, 150, 760, 300), Ink), 500) << "the player's bugs' names and levels";
    EXPECT_GT(Count(shot, Centred(680, -448, 380, 90), [](Pixel p) { return visual::Near(p, 0x7B, 0xC6, 0x7E, 20); }), 8000);
    EXPECT_GT(Count(shot, Centred(-200, -448, 1200, 90), Ink), 300) << "the reward row";
    // The opponent's portrait stays in its header: the cream between the header and the first
    // slot holds no picture.
    EXPECT_LT(Count(shot, Centred(140, 300, 100, 16), Colourful), 20);
    // The word between the cards ("VS", "对决") is drawn and keeps clear of both cards' edges.
    EXPECT_GT(Count(shot, Centred(0, 40, 80, 80), Ink), 100);
    EXPECT_EQ(Count(shot, Centred(-52, 40, 12, 100), Ink), 0);
    EXPECT_EQ(Count(shot, Centred(52, 40, 12, 100), Ink), 0);
    // The deck panel: each bug's cards, in a row per bug.
    FightSetupUIManager::OpenDeckPanel(CollectionManager::FightTeam());
    shipped::Frames(20);
    const engine::Bitmap deck = Shot("deck_panel");
    for (int row = 0; row < 3; ++row)
        EXPECT_GT(Count(deck, Centred(0, 262 - 292 * row, 1000, 240), Ink), 800) << "row " << row;
}

TEST_P(FightScreensVisual, TheModeChoiceShowsBothModes) {
    OpenTable(EFightMode::None);
    const engine::Bitmap shot = Shot("fight_mode");
    for (const int x : {-380, 380}) {
        EXPECT_GT(Count(shot, Centred(x, -60, 560, 110), Ink), 300) << "the mode's text at " << x;
        EXPECT_GT(Count(shot, Centred(x, -190, 400, 70), [](Pixel p) { return visual::Near(p, 0x7B, 0xC6, 0x7E, 20); }), 5000);
    }
}

TEST_P(FightScreensVisual, SeasonSetupShowsTheRankTheFeeAndTheCountdown) {
    OpenTable(EFightMode::Season);
    const engine::Bitmap shot = Shot("season_setup");
    EXPECT_GT(Count(shot, Centred(-470, 352, 460, 210), Ink), 300) << "the player's rank";
    EXPECT_GT(Count(shot, Centred(-470, 352, 460, 210), [](Pixel p) { return p.r < 130 && p.g < 130 && p.b < 130; }), 300)
        << "the empty stars";
    EXPECT_GT(Count(shot, Centred(-200, -448, 1200, 90), Ink), 400) << "fee, wins and countdown";
    // Meadow between each rank widget and the button above it (Back, Map): they do not touch.
    for (const int x : {-600, 600}) {
        const Area gap = Centred(x, 445, 200, 10);
        EXPECT_EQ(Count(shot, gap, [](Pixel p) { return p.g > p.r + 10; }), gap.width * gap.height) << "at " << x;
    }
    // What the ranks pay at the end of a season.
    FightSeasonSetupUIManager::OnButtonSeasonRewardPreviewClicked();
    const engine::Bitmap rewards = Shot("season_rewards");
    EXPECT_GT(Count(rewards, Centred(0, 0, 1100, 700), Ink), 1500) << "ranks and their rewards";
    FightSeasonSetupUIManager::Instance()->_dialogSeasonRewardTip->OnCloseClick();
    // Matching: the countdown banner and a candidate on the opponent's side.
    engine::GameObject* fight = nullptr;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (engine::Transform* t = root->transform().Find("FightSeasonSetup/ButtonFight")) fight = &t->gameObject();
    ASSERT_NE(fight, nullptr);
    ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(*fight));
    shipped::Seconds(1.2);
    const engine::Bitmap matching = Shot("season_matching");
    EXPECT_GT(Count(matching, Centred(0, 330, 440, 70), Ink), 200) << "the countdown";
    EXPECT_GT(Count(matching, Centred(470, 356, 460, 210), Ink), 200) << "the candidate's rank";
}

TEST_P(FightScreensVisual, AFightShowsBothTeamsTheFieldAndThreeModifiers) {
    const OpponentDataObjectPtr opponent = Opponent(false);
    ASSERT_NE(opponent, nullptr);
    LoadFight(opponent);
    const engine::Bitmap before = Shot("fight_ready");
    WaitForStart();
    for (const char* icon : {"EffectNoKnockback", "EffectFast", "EffectNoLose"}) {
        FightModifierData m;
        m.Effect = EModifierEffect::Stats;
        m.Stats = {1, 0, 0};
        m.Duration = 30;
        m.iconName = icon;
        FightModifiersManager::AddModifier(m, true);
        FightModifiersManager::AddModifier(m, false);
    }
    shipped::Frames(20);
    const engine::Bitmap shot = Shot("fight_three_modifiers");
    ASSERT_EQ(FightTeamsManager::PlayerTeam()->Bugs().size(), 3u);
    ASSERT_EQ(FightTeamsManager::OpponentTeam()->Bugs().size(), 3u);
    // The field is drawn: many colours along the fight line and in the meadow, not one.
    EXPECT_GT(Colours(shot, Centred(0, -150, 1800, 300)), 12);
    // Three icons side by side in the player's modifier row: each spot holds its own picture.
    for (int i = 0; i < 3; ++i) {
        const int x = -560 - 360 + 42 + 84 * i;
        EXPECT_GT(Colours(shot, Centred(x, 282, 60, 60)), 3) << "icon " << i;
    }
    EXPECT_LT(Colours(shot, Centred(-560 - 360 + 42 + 84 * 4, 282, 60, 60)), 3) << "no fourth icon";
    // The opponent's row grows from the right end towards the middle.
    for (int i = 0; i < 3; ++i) EXPECT_GT(Colours(shot, Centred(560 + 360 - 42 - 84 * i, 282, 60, 60)), 3) << "its icon " << i;
    // The pusher indicator names both sides before the fight starts.
    EXPECT_GT(Count(before, Centred(0, 411, 520, 40), [](Pixel p) { return p.b > p.r + 40 || p.r > p.g + 60; }), 100);

    // With energy, the opponent puts a card down: on its own side above the fight line, whole on
    // screen, and not in the player's hand row, which stays meadow right of the three cards.
    FightOpponentCardsManager::AddEnergy(10);
    shipped::Frames(1);
    const engine::Bitmap played = Shot("fight_opponent_card");
    ASSERT_NE(FightOpponentCardsManager::CurrentCard(), nullptr);
    EXPECT_GT(Count(played, Centred(790, 140, 120, 170), Cream), 4000);
    EXPECT_LT(Count(played, Centred(760, -345, 260, 360), Cream), 200);
}

TEST_P(FightScreensVisual, ABadgeWinShowsTheBadgeAndWhatItBrings) {
    const OpponentDataObjectPtr opponent = Opponent(true);
    ASSERT_NE(opponent, nullptr);
    LoadFight(opponent);
    WaitForStart();
    FightTeamsManager::OpponentTeam()->Knockback(3);
    shipped::Frames(60);
    ASSERT_EQ(FightStartEndManager::Instance()->LastTrigger(), "WinBadge");
    const engine::Bitmap shot = Shot("badge_win");
    EXPECT_GT(Count(shot, Centred(-390, -135, 110, 110), Colourful), 1500) << "the badge";
    EXPECT_GT(Count(shot, Centred(70, -135, 780, 110), Ink), 600) << "its title and text";
    EXPECT_GT(Count(shot, Centred(100, 50, 300, 160), Ink), 200) << "the coin and candy amounts";
}

TEST_P(FightScreensVisual, ASeasonWinShowsTheStarsEarned) {
    MainSaveData save = SaveManager::GetMainSaveData();
    save.SeasonTournamentManagerSaveData.CurrentSeasonRank = 4;
    save.SeasonTournamentManagerSaveData.CurrentSeasonStar = 1;
    save.SeasonTournamentManagerSaveData.CurrentWinStreak = 2;
    SaveManager::SetDefaultSave(save);
    SaveManager::ResetMainSave();
    shipped::Team({shipped::Bug("EmperorDragonfly", 14), shipped::Bug("StagBeetle", 14)});
    OpponentDataObjectPtr opponent = SeasonTournamentManager::GetRandomSeasonOpponent();
    ASSERT_NE(opponent, nullptr);
    GlobalData::SetSeasonOpponent(opponent);
    GlobalData::SetSeasonFightOnGoing(true);
    TutorialManager::SetIsTutoFightDone(true);
    engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_FIGHT));
    shipped::Frames(2);
    WaitForStart();
    FightTeamsManager::OpponentTeam()->Knockback(3);
    shipped::Frames(60);
    shipped::Seconds(4);  // the second star fills
    const engine::Bitmap shot = Shot("season_stars");
    // Two of the three stars are golden, the third still grey.
    EXPECT_GT(Count(shot, Centred(0, -20, 460, 80), Gold), 600);
    EXPECT_GT(Count(shot, Centred(0, 286, 600, 70), [](Pixel p) { return p.g > p.r + 30 && p.g < 200; }), 300)
        << "the title, in the victory green";

    // The claim, doubled by a video beside it only with an advertisement host; then the loss's
    // dialog, whose paid retry needs that host too.
    const bool ad = AdsBridge::CanShowRewarded();
    shipped::Seconds(6);
    const engine::Bitmap claim = Shot("season_claim");
    EXPECT_GT(Count(claim, Centred(ad ? -220 : 0, -190, 300, 60), Green), 5000) << "the claim";
    std::string error;
    engine::ObjectFinder::FindUnique("DialogSeasonWin", error)->GetComponent<DialogSeasonFightWin>()->Close();
    engine::ObjectFinder::FindUnique("DialogSeasonLose", error)->GetComponent<DialogSeasonFightLose>()->Open(40, 3);
    shipped::Seconds(1);
    const engine::Bitmap lose = Shot("season_lose");
    EXPECT_EQ(Count(lose, Centred(-210, -200, 300, 60), Green) > 5000, ad) << "try again";
}

INSTANTIATE_TEST_SUITE_P(Languages, FightScreensVisual, ::testing::Values(visual::kEnglish, visual::kChinese),
                         visual::LanguageTestName);

}  // namespace

#endif  // BUGSUMMER_HAS_DESKTOP
