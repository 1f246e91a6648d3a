// The desktop game's look through the real window (Xvfb in the test command), booted as a player
// starts it: the loading screen, the main menu, the map and a fight take their background and
// panels from the one palette; on a 1280x720 window no text of the main menu, the map or the
// fight is drawn under 12 pixels; and in Chinese the main menu and the fight show no English
// word. The pictures are written to $BUGSUMMER_SHOTS/look (else /tmp/bugsummer-shots/look). With
// no display the tests are skipped.
#include <gtest/gtest.h>

#ifdef BUGSUMMER_HAS_DESKTOP

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/fight/FightManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/map/MapManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/player/PlayerData.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/uikit/UIStyle.h"
#include "tests/ScreenTexts.h"
#include "tests/game/fightsetup/ShippedGame.h"
#include "tests/visual/Pixels.h"
#include "tests/visual/WindowFixture.h"

namespace {

using visual::Pixel;

using visual::kChinese;
using visual::kEnglish;
using visual::Language;

// The game booted in a window as a player starts it, walked from scene to scene.
class GameWindow : public visual::WindowTest {
protected:
    GameWindow() : WindowTest({.folder = "look", .settleFrames = 30}) {}
    void Boot(const Language& language) {
        PinClock(1780308000);
        StartGame(language);
    }

    // The scene is on and settled: no curtain, no loading.
    static bool Settled(std::string_view scene) {
        return engine::SceneManager::GetActiveScene().name() == scene && !engine::SceneManager::IsTransitioning() &&
               !SceneTransitionManager::IsLoading() &&
               !(SceneTransitionManager::Instance() && SceneTransitionManager::Instance()->IsCurtainShown());
    }

public:
    // The steps of a player's way through the game, each from where the last one ends.
    // The main menu held where it is (it would go on by itself), so the test can look at it.
    void ToMainMenu() {
        ASSERT_TRUE(ReachMainMenuAndHold());
        ASSERT_TRUE(RunUntil([] { return Settled(SceneNames::SCENE_MAIN_MENU); }));
    }
    // From the main menu: the map as a player past the first guides and the opening dialogues sees it.
    void ToMap() {
        for (int guide = 1; guide <= 4; ++guide) PlayerData::AddCompleteGuideId(guide);
        TutorialManager::SetIsTutoMapDone(true);
        TutorialManager::SetIsTutoShopDone(true);
        TutorialManager::SetIsTutoFightSetupDone(true);
        TutorialManager::SetIsTutoFightDone(true);
        SceneTransitionManager::LoadScene(SceneNames::SCENE_MAP);
        ASSERT_TRUE(RunUntil([] { return Settled(SceneNames::SCENE_MAP); }));
    }
    // From the map: a ladder fight of three bugs a side, under way.
    void ToFight() {
        shipped::Team({shipped::Bug("EmperorDragonfly", 14), shipped::Bug("StagBeetle", 14),
                       shipped::Bug("BuffTailedBumblebee", 14)});
        OpponentDataObjectPtr opponent;
        for (int i = 0; i < 64 && !opponent; ++i) {
            TournamentManager::SetCurrentOpponentIndex(i);
            const OpponentDataObject* o = TournamentManager::CurrentOpponent();
            if (o && o->FightTeam().size() == 3) opponent = std::make_shared<OpponentDataObject>(*o);
        }
        ASSERT_NE(opponent, nullptr);
        GlobalData::SetOpponent(opponent);
        SceneTransitionManager::LoadScene(SceneNames::SCENE_FIGHT);
        ASSERT_TRUE(RunUntil([] { return Settled(SceneNames::SCENE_FIGHT) && FightManager::IsFightOngoing(); }));
    }
};

class GameWindowInBothLanguages : public GameWindow, public ::testing::WithParamInterface<Language> {};

// ---- one palette ---------------------------------------------------------------------------

std::string Hex(Pixel p) {
    char out[8];
    std::snprintf(out, sizeof out, "#%02X%02X%02X", p.r, p.g, p.b);
    return out;
}
int Channel(float c) { return static_cast<int>(std::lround(c * 255)); }

// A part of a scene that shows one colour of the palette: a small square all of that colour, or
// for a text, at least `atLeast` pixels of its colour in the text's box.
struct Sample {
    const char* what;
    visual::Area area;
    engine::Color colour;
    int atLeast = 0;  // 0: every pixel of the area
};
// A 5x5 square around a point of the canvas.
visual::Area Spot(int x, int y) { return {x - 2, y - 2, 5, 5}; }

struct SceneLook {
    const char* scene;
    void (GameWindow::*reach)();  // null: the first scene, on screen at the start
    std::vector<Sample> samples;
};

// Where each scene builder puts its background and its panels, and what it paints them with.
// The spots sit on empty parts of the panels, clear of their texts, icons and rounded corners.
std::vector<SceneLook> Looks() {
    return {
        // The loading screen has no panel: the meadow, and the title in the ink of the panels' texts.
        {"loading", nullptr,
         {{"the meadow above the title", Spot(200, 900), UIStyle::Meadow},
          {"the meadow below the bar", Spot(960, 120), UIStyle::Meadow},
          {"the title's ink", {960 - 700, 540 + 190 - 70, 1400, 140}, UIStyle::Ink, 1500}}},
        {"main-menu", &GameWindow::ToMainMenu,
         {{"the meadow background", Spot(160, 900), UIStyle::Meadow},
          {"the meadow strip", Spot(960, 30), UIStyle::MeadowDeep},
          {"the main panel, left of its buttons", Spot(960 - 290, 540 - 110), UIStyle::Cream}}},
        {"map", &GameWindow::ToMap,
         {{"the table's wood, right of the board", Spot(1872, 300), UIStyle::TableWood},
          {"the map's board", Spot(960, 540), UIStyle::Parchment},
          {"the top bar, between the day and the piggy bank", Spot(900, 1022), UIStyle::Cream},
          {"the day's panel on the bar", Spot(960 - 310 - 95, 1022), UIStyle::Parchment}}},
        {"fight", &GameWindow::ToFight,
         {{"the sky above the hills", Spot(198, 816), UIStyle::Sky},
          {"the meadow below the hills", Spot(1714, 394), UIStyle::MeadowDeep},
          {"the pusher panel, left of its bar", Spot(960 - 266, 995 - 20), UIStyle::Cream}}},
    };
}

// Each scene's background and panels are colours of the palette, sampled where the scene
// builder places them.
TEST_P(GameWindowInBothLanguages, EachScenesBackgroundAndPanelsAreColoursOfThePalette) {
    Boot(GetParam());
    for (const SceneLook& look : Looks()) {
        SCOPED_TRACE(look.scene);
        if (look.reach) (this->*look.reach)();
        const engine::Bitmap shot = Shot(look.scene, look.reach ? 30 : 3);
        ASSERT_EQ(shot.width, engine::kCanvasWidth);
        if (!look.reach) {
            ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), SceneNames::SCENE_LOADING) << "still loading";
        }
        for (const Sample& s : look.samples) {
            const auto near = [&](Pixel p) {
                return visual::Near(p, Channel(s.colour.r), Channel(s.colour.g), Channel(s.colour.b), 4);
            };
            const int size = s.area.width * s.area.height;
            const int n = visual::Count(shot, s.area, near);
            EXPECT_GE(n, s.atLeast ? s.atLeast : size)
                << s.what << ": " << n << " of " << size << " pixels, centre "
                << Hex(visual::At(shot, s.area.x + s.area.width / 2, s.area.y + s.area.height / 2));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GameWindowInBothLanguages, ::testing::Values(kEnglish, kChinese),
                         visual::LanguageTestName);

// ---- text size -----------------------------------------------------------------------------

// How many rows of `area` hold ink: a pixel far from the area's first pixel (its background).
int InkRows(const engine::Bitmap& shot, visual::Area area) {
    const Pixel back = visual::At(shot, area.x, area.y);
    int rows = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        bool ink = false;
        for (int x = area.x; x < area.x + area.width && !ink; ++x) {
            const Pixel p = visual::At(shot, x, y);
            ink = std::abs(p.r - back.r) + std::abs(p.g - back.g) + std::abs(p.b - back.b) > 90;
        }
        rows += ink ? 1 : 0;
    }
    return rows;
}

// On a 1280x720 window no text of the main menu, the map or a fight is drawn under 12 pixels: each
// text's size on the canvas times the scale the window really draws the canvas at.
TEST_F(GameWindow, NoTextIsDrawnUnder12PixelsOnA1280x720Window) {
    Boot(kEnglish);
    auto& sdl = static_cast<engine::SdlPlatform&>(*platform);
    sdl.SetResolution(1280, 720, false);
    ASSERT_TRUE(loop->Run(3));
    const std::vector<std::pair<const char*, void (GameWindow::*)()>> steps = {
        {"main-menu", &GameWindow::ToMainMenu}, {"map", &GameWindow::ToMap}, {"fight", &GameWindow::ToFight}};
    for (const auto& [scene, reach] : steps) {
        SCOPED_TRACE(scene);
        (this->*reach)();
        ASSERT_TRUE(loop->Run(30));
        ASSERT_EQ(sdl.renderer().drawableWidth(), 1280);
        ASSERT_EQ(sdl.renderer().drawableHeight(), 720);
        sdl.SaveWindowScreenshot((ShotsFolder() / (std::string(scene) + "-1280x720-en.png")).string());
        const float scale = static_cast<float>(sdl.renderer().letterbox().height) / engine::kCanvasHeight;
        int n = 0;
        for (engine::Text* t : screentexts::Shown()) {
            ++n;
            EXPECT_GE(screentexts::CanvasFontSize(*t) * scale, 12.0f)
                << t->gameObject().GetName() << " '" << t->text() << "' at " << t->fontSize;
        }
        EXPECT_GT(n, 3);
    }
    // The smallest text of the fight measured on the window's pixels: its glyphs are the canvas's
    // glyphs at the window's scale, so the sizes above are the sizes a player sees.
    engine::Text* smallest = nullptr;
    for (engine::Text* t : screentexts::Shown())
        if (!smallest || screentexts::CanvasFontSize(*t) < screentexts::CanvasFontSize(*smallest)) smallest = t;
    ASSERT_NE(smallest, nullptr);
    SCOPED_TRACE(smallest->gameObject().GetName());
    const engine::Rect r = static_cast<engine::RectTransform&>(smallest->transform()).GetWorldRect();
    const visual::Area onCanvas{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                                static_cast<int>(r.height)};
    const engine::Viewport box = sdl.renderer().letterbox();
    const float scale = static_cast<float>(box.height) / engine::kCanvasHeight;
    const visual::Area onWindow{box.x + static_cast<int>(r.x * scale), box.y + static_cast<int>(r.y * scale),
                                static_cast<int>(r.width * scale), static_cast<int>(r.height * scale)};
    const int canvasRows = InkRows(platform->renderer().Capture(), onCanvas);
    const int windowRows = InkRows(static_cast<engine::GlRenderer&>(sdl.renderer()).CaptureWindow(), onWindow);
    ASSERT_GT(canvasRows, 8) << "'" << smallest->text() << "' is drawn";
    EXPECT_NEAR(windowRows, canvasRows * scale, 2.0) << "'" << smallest->text() << "'";
}

// ---- Chinese -------------------------------------------------------------------------------

// In Chinese the main menu, the map and a fight show no English word: every text is the
// language table's or the game tables' Chinese column (numbers and signs aside).
TEST_F(GameWindow, TheChineseMainMenuMapAndFightShowNoEnglishWord) {
    Boot(kChinese);
    const auto check = [](const char* scene, const engine::Text* exempt) {
        int n = 0;
        for (engine::Text* t : screentexts::Shown()) {
            if (t == exempt) continue;
            // The development stand-in of the advertisement host is no part of the game's screens.
            if (t->transform().parent() && t->transform().parent()->gameObject().GetName() == "DevAdOverlay") continue;
            ++n;
            EXPECT_EQ(screentexts::LatinLetters(t->text()), 0) << scene << ": " << t->gameObject().GetName() << " '"
                                                               << t->text() << "'";
        }
        EXPECT_GT(n, 3) << scene;
    };
    ToMainMenu();
    ASSERT_TRUE(loop->Run(30));
    // The version label names the build ("0.1.0"): a number, the same in every language.
    check("main menu", MainMenuManager::Instance()->_versionText.Get());
    ToMap();
    ASSERT_TRUE(loop->Run(30));
    check("map", nullptr);
    ToFight();
    ASSERT_TRUE(loop->Run(30));
    check("fight", nullptr);
}

}  // namespace

#endif  // BUGSUMMER_HAS_DESKTOP
