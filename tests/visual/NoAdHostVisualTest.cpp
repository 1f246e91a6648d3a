// The screens that offer a video, drawn through the real window (Xvfb in the test command) in a
// game without an advertisement host, in English and in Chinese: each is laid out for the buttons
// it has, its one button in the middle, and says what the video would have brought. Shots go to
// $BUGSUMMER_SHOTS/no_ads (else /tmp/bugsummer-shots/no_ads). No display: skipped.
#include <gtest/gtest.h>

#ifdef BUGSUMMER_HAS_DESKTOP

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/FrameLoop.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsBridge.h"
#include "game/ads/DevAdHost.h"
#include "game/ads/SDK.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightStartEndManager.h"
#include "game/fight/FightTeamsManager.h"
#include "game/fightsetup/FightSeasonSetupUIManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/hud/TableHUDManager.h"
#include "game/map/MapManager.h"
#include "game/player/PlayerData.h"
#include "game/season/DialogSeasonFightLose.h"
#include "game/shop/ShopItem.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/fightsetup/ShippedGame.h"
#include "tests/visual/Pixels.h"
#include "tests/visual/WindowFixture.h"

namespace {

using visual::Area;
using visual::Count;
using visual::Pixel;

// A pixel is green when its green channel leads both red and blue by more than 30: (90, 160, 70)
// counts, while a pale (200, 220, 150) does not, since 220 is under 200 + 30.
bool Green(Pixel p) { return p.g > p.r + 30 && p.g > p.b + 30; }
// Takes the offset of a box's middle from the canvas centre (960, 540), y up, and gives the
// lower-left corner that Area wants. Centred(0, -285, 300, 60) becomes {810, 225, 300, 60}.
Area Centred(int x, int y, int width, int height) { return {960 + x - width / 2, 540 + y - height / 2, width, height}; }

// Loads the game data and creates the SDK object by itself instead of booting through StartGame,
// so each test loads the scenes it needs.
class NoAdHostVisual : public visual::WindowTest, public ::testing::WithParamInterface<visual::Language> {
protected:
    NoAdHostVisual() : WindowTest({.folder = "no_ads", .shotName = "{what}_{language}"}) {}
    void SetUp() override {
        WindowTest::SetUp();
        // A skip in the base SetUp returns only from that call, so this one has to leave too
        // before it touches the game.
        if (IsSkipped()) return;
        // The host is switched off before the SDK component is added, and the assertion after it
        // stops the test if a video could still be offered, since every position measured below is
        // that of the layout without one.
        DevAdHost::SetEnabled(false);
        PinClock(1749520800, 8 * 3600);
        UseLanguage(GetParam());
        ASSERT_TRUE(shipped::LoadGameData(GetParam().option));
        engine::GameObject::Create("SDK")->AddComponent<SDK>();
        ASSERT_FALSE(AdsBridge::CanShowRewarded());
        shipped::Team({shipped::Bug("EmperorDragonfly", 14), shipped::Bug("StagBeetle", 14), shipped::Bug("BuffTailedBumblebee", 14)});
        TutorialManager::SetIsTutoFightDone(true);  // a player past the first fight's lesson
    }
    void TearDown() override {
        // The switch is static and outlasts the fixture, so the override is taken back here; gtest
        // runs TearDown even when SetUp skipped or failed.
        DevAdHost::SetEnabled(std::nullopt);
        WindowTest::TearDown();
    }
    // Hides the base Shot to run three more frames first, so that what the test has just changed
    // is on screen when the picture is taken.
    engine::Bitmap Shot(const std::string& what) {
        engine::FrameLoop(*platform).Run(3);
        return WindowTest::Shot(what);
    }
    // Tries ladder places 0 to 63 and takes the first opponent with three bugs and no badge to
    // win. The tournament's current index stays at the place found; the result is a copy, or null
    // when no place fits, which Fight asserts against.
    static OpponentDataObjectPtr Opponent() {
        for (int i = 0; i < 64; ++i) {
            TournamentManager::SetCurrentOpponentIndex(i);
            const OpponentDataObject* o = TournamentManager::CurrentOpponent();
            if (o && o->FightTeam().size() == 3 && o->RewardBadge() == 0) return std::make_shared<OpponentDataObject>(*o);
        }
        return nullptr;
    }
    // Plays a fight to a chosen end: once it is under way, the side that must lose is knocked
    // back, the opponent's for a win and the player's for a loss. The 60 frames after that give
    // the end screen time to come up.
    static void Fight(bool win) {
        const OpponentDataObjectPtr opponent = Opponent();
        ASSERT_NE(opponent, nullptr);
        GlobalData::SetOpponent(opponent);
        engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_FIGHT));
        shipped::Frames(2);
        // The wait is capped at 400 frames, so a fight that does not begin cannot hang the test.
        for (int i = 0; i < 400 && !FightManager::IsFightOngoing(); ++i) shipped::Frames(1);
        (win ? FightTeamsManager::OpponentTeam() : FightTeamsManager::PlayerTeam())->Knockback(3);
        shipped::Frames(60);
    }
};

// The shop of a game started as a player starts it (its art from the real boot).
class NoAdHostShopVisual : public visual::WindowTest, public ::testing::WithParamInterface<visual::Language> {
protected:
    NoAdHostShopVisual() : WindowTest({.folder = "no_ads", .shotName = "{what}_{language}", .settleFrames = 30}) {}
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        // Set before StartGame, so the whole boot runs without a host.
        DevAdHost::SetEnabled(false);
        PinClock(1780308000);
        StartGame(GetParam());
        ASSERT_TRUE(ReachMapPastTheGuides());
        ASSERT_FALSE(AdsBridge::CanShowRewarded());
        ASSERT_TRUE(loop->Run(5));
    }
    void TearDown() override {
        DevAdHost::SetEnabled(std::nullopt);
        WindowTest::TearDown();
    }
    // Returns a bool for the caller to assert on. The null check is an EXPECT because gtest's
    // fatal assertions need a void function, and the && keeps a missing object from being
    // dereferenced.
    static bool Click(std::string_view path) {
        std::string error;
        engine::GameObject* go = engine::ObjectFinder::FindUnique(path, error);
        EXPECT_NE(go, nullptr) << path << ": " << error;
        return go && engine::EventSystem::current()->SimulateClick(*go);
    }
};

TEST_P(NoAdHostShopVisual, TheShopsOffersHaveTheirPurchaseInTheMiddle) {
    TableHUDManager::MoveToShop();
    ASSERT_TRUE(loop->Run(40));
    ASSERT_TRUE(Click("Candies/Card"));
    const engine::Bitmap candies = Shot("shop_candies");
    // The box holds 200 x 50 = 10000 pixels, so more than half must be green; the label takes some
    // of the rest.
    EXPECT_GT(Count(candies, Centred(0, -208, 200, 50), Green), 5000) << "Buy in the middle";
    std::string error;
    engine::GameObject* card = engine::ObjectFinder::FindUnique("Candies/Card", error);
    ASSERT_NE(card, nullptr) << error;
    // The offer component sits on the card's parent. Its popup is closed before the honey's is
    // opened, so the next picture shows one popup.
    auto* offer = card->transform().parent()->gameObject().GetComponent<ShopCandies>();
    ASSERT_NE(offer, nullptr);
    offer->CloseInfo();
    ASSERT_TRUE(Click("Honey/Card"));
    const engine::Bitmap honey = Shot("shop_honey");
    EXPECT_GT(Count(honey, Centred(0, -209, 200, 50), Green), 5000) << "honey's Buy in the middle of its popup";
    // Looks for a warm colour to the right of Buy. Red under 200 keeps the popup's pale paper out
    // of the count.
    EXPECT_LT(Count(honey, Centred(150, -209, 200, 50), [](Pixel p) { return p.r > p.b + 40 && p.g > p.b && p.r < 200; }), 1500)
        << "no video button";
}

INSTANTIATE_TEST_SUITE_P(Languages, NoAdHostShopVisual, ::testing::Values(visual::kEnglish, visual::kChinese),
                         visual::LanguageTestName);

TEST_P(NoAdHostVisual, TheWinHasItsClaimInTheMiddleAndTheLossSaysWhereItLeads) {
    Fight(true);
    const engine::Bitmap win = Shot("fight_win");
    EXPECT_GT(Count(win, Centred(0, -285, 300, 60), Green), 5000) << "Claim in the middle";
    {  // Claim: the winnings fly from the win screen's counters to where the map's counters stand.
        std::string error;
        engine::GameObject* claim = engine::ObjectFinder::FindUnique("EndWin/ButtonWin", error);
        ASSERT_NE(claim, nullptr) << error;
        ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(*claim));
        // Twelve frames are enough for the pictures to set off and too few for them to land.
        engine::FrameLoop(*platform).Run(12);
        engine::GameObject* layer = engine::ObjectFinder::FindUnique("RewardFlyLayer", error);
        ASSERT_NE(layer, nullptr) << error;
        // Counts the layer's children afresh on each call, so the same lambda sees pictures in the
        // air and, two seconds later, none.
        const auto flying = [&] {
            int n = 0;
            for (const engine::Transform* child : layer->transform().children())
                n += child->gameObject().GetName() == "RewardFlying" ? 1 : 0;
            return n;
        };
        EXPECT_GT(flying(), 0);
        // Calls the base Shot to avoid the three extra frames of this fixture's own.
        WindowTest::Shot("fight_win_claimed");
        shipped::Seconds(2);
        EXPECT_EQ(flying(), 0) << "every picture goes once landed";
    }
    Fight(false);
    const engine::Bitmap lose = Shot("fight_lose");
    EXPECT_GT(Count(lose, Centred(0, -285, 380, 60), Green), 5000) << "the one button in the middle";
    std::string error;
    engine::GameObject* dialog = engine::ObjectFinder::FindUnique("DialogSeasonLose", error);
    ASSERT_NE(dialog, nullptr) << error;
    dialog->GetComponent<DialogSeasonFightLose>()->Open(40, 3);
    shipped::Seconds(1);
    const engine::Bitmap season = Shot("season_lose");
    // This box spans x 600 to 900 and the one below 810 to 1110. They overlap, but Continue is
    // looked for by a warm colour, not green, so it does not count here.
    EXPECT_LT(Count(season, Centred(-210, -200, 300, 60), Green), 500) << "no paid retry";
    EXPECT_GT(Count(season, Centred(0, -200, 300, 60), [](Pixel p) { return p.r > p.b + 40 && p.g > p.b; }), 4000)
        << "Continue in the middle";
}

// A season fee the player cannot pay: without a video's free coins, a box that stays until
// closed says the fee, the coins held and where coins come from, its one button in the middle.
TEST_P(NoAdHostVisual, ASeasonFeeShortOfCoinsSaysWhereCoinsComeFrom) {
    // The guide and lessons are marked done before the map loads, so that none stands in the way
    // of the fight setup.
    PlayerData::AddCompleteGuideId(MapManager::GUIDE_FARM);
    TutorialManager::SetIsTutoMapDone(true);
    TutorialManager::SetIsTutoFightSetupDone(true);
    engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_MAP));
    shipped::Frames(2);
    TableHUDManager::SetFightMode(EFightMode::Season);
    TableHUDManager::MoveToFightSetup();
    shipped::Frames(3);
    // Taking away the whole balance leaves exactly 0 whatever the player began with, the number
    // looked for at the end.
    PlayerData::ChangeMoney(-PlayerData::Money());
    FightSeasonSetupUIManager::OnFightButtonClicked();
    shipped::Seconds(3);  // longer than any tip lives: the box stays
    const engine::Bitmap shot = Shot("season_fee_short");
    std::string error;
    engine::GameObject* box = engine::ObjectFinder::FindUnique("DialogFeeShort", error);
    ASSERT_NE(box, nullptr) << error;
    // Finding the box by name does not prove that it shows, so its active state is checked too.
    EXPECT_TRUE(box->activeInHierarchy());
    EXPECT_GT(Count(shot, Centred(0, -160, 300, 60), Green), 5000) << "OK in the middle";
    EXPECT_LT(Count(shot, Centred(-300, -160, 200, 60), Green), 300) << "nothing beside it";
    std::string said;
    for (engine::Text* text : box->GetComponentsInChildren<engine::Text>(true))
        if (text->gameObject().GetName() == "Info") said = text->text();
    // The space matters: a fee such as 100 has its zeros after a digit and does not match. If no
    // text is named Info, the string stays empty and the check fails.
    EXPECT_NE(said.find(" 0"), std::string::npos) << "the coins held: " << said;
}

INSTANTIATE_TEST_SUITE_P(Languages, NoAdHostVisual, ::testing::Values(visual::kEnglish, visual::kChinese),
                         visual::LanguageTestName);

}  // namespace

#endif  // BUGSUMMER_HAS_DESKTOP
