// A reward's moment drawn through the real window, in English and Chinese: the piggy bank's coins
// on their way to the HUD's money counter, which counts up as they land. Written as PNGs into
// $BUGSUMMER_SHOTS/rewards (else /tmp/bugsummer-shots/rewards). No display: skipped.
#include <gtest/gtest.h>

#ifdef BUGSUMMER_HAS_DESKTOP

#include <string>
#include <string_view>

#include "engine/core/SceneManager.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/player/GameClock.h"
#include "game/player/PlayerData.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/visual/Pixels.h"
#include "tests/visual/WindowFixture.h"

namespace {

using visual::Area;
using visual::Count;
using visual::Pixel;

// The coin's gold, clear of the map's greens and the panel's cream.
bool Gold(Pixel p) { return p.r > 200 && p.g > 140 && p.g < 215 && p.b < 90; }

class RewardMoments : public visual::WindowTest, public ::testing::WithParamInterface<visual::Language> {
protected:
    RewardMoments() : WindowTest({.folder = "rewards", .shotName = "{language}_{what}", .settleFrames = 0}) {}
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        PinClock(1780308000);
        StartGame(GetParam());
        ASSERT_TRUE(ReachMapPastTheGuides());
        ASSERT_TRUE(loop->Run(30));
    }
    void Click(std::string_view path) {
        std::string error;
        engine::GameObject* go = engine::ObjectFinder::FindUnique(path, error);
        ASSERT_NE(go, nullptr) << path << ": " << error;
        ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(*go)) << path;
    }
};

TEST_P(RewardMoments, ThePiggyBanksCoinsFlyToTheMoneyCounter) {
    GameClock::Advance(30 * 60);
    Click("Hud/TopBar/ButtonPiggyBank");
    ASSERT_TRUE(loop->Run(30));
    engine::Bitmap before = Shot("piggy_bank_full");
    const int money = PlayerData::Money();
    Click("SummerPiggyBankPanel/Panel/ButtonTake");
    ASSERT_GT(PlayerData::Money(), money);
    engine::Bitmap flying = Shot("coins_flying", 16);
    // More gold on the screen than the panel's own coins: the pictures in flight.
    const Area screen{0, 0, flying.width, flying.height};
    EXPECT_GT(Count(flying, screen, Gold), Count(before, screen, Gold) + 1500) << "the coins in flight";
    engine::Bitmap landed = Shot("coins_landed", 60);
    EXPECT_LT(Count(landed, screen, Gold), Count(flying, screen, Gold)) << "the coins are gone";
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardMoments, ::testing::Values(visual::kEnglish, visual::kChinese),
                         visual::LanguageTestName);

}  // namespace

#endif
