// The gallery drawn through the real window (Xvfb in the test command): English and Chinese labels
// leave ink where they are laid out and nowhere else, and a click sent as window mouse events
// flips the check box, which shows in its pixels. With no display the test is skipped.
#include <gtest/gtest.h>

#ifdef BUGSUMMER_HAS_DESKTOP

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/ui/Toggle.h"
#include "game/scenes/GalleryScene.h"
#include "tests/visual/Pixels.h"
#include "tests/visual/WindowFixture.h"

namespace {

using visual::Area;
using visual::Count;
using visual::Ink;
using visual::Pixel;

// The check mark's green (#2E7D32).
bool CheckGreen(Pixel p) { return p.g > p.r + 40 && p.g > p.b + 40 && p.g < 200; }

// The gallery's columns sit at -640 (English) and 0 (Chinese) from the canvas centre; these are
// the boxes of some of their pieces, in canvas pixels from the lower left.
constexpr int kEnglishX = 960 - 640;
constexpr int kChineseX = 960;
Area Centred(int x, int y, int width, int height) { return {x - width / 2, y - height / 2, width, height}; }
Area TitleOf(int columnX) { return Centred(columnX, 540 + 470, 560, 60); }
Area ToggleLabelOf(int columnX) { return {columnX - 300 + 80, 540 + 290 - 25, 300, 50}; }
Area CheckBoxOf(int columnX) { return Centred(columnX - 240, 540 + 290, 30, 30); }
// Bare panel left of the star row: nothing is drawn there.
Area EmptyOf(int columnX) { return {columnX - 280, 540 - 490, 160, 40}; }

class GallerySmoke : public visual::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        engine::SceneManager::RegisterScene(std::string(SCENE_GALLERY), BuildGalleryScene);
        engine::SceneManager::LoadScene(std::string(SCENE_GALLERY));
        ASSERT_TRUE(loop->Run(4));
    }

    // The design canvas as drawn now; no picture is kept.
    engine::Bitmap Capture() { return platform->renderer().Capture(); }

    // A left click at a canvas point, sent to the window as SDL mouse events so it goes the
    // whole way: the platform's event pump, the letterbox mapping, the event system.
    void ClickAt(int canvasX, int canvasY) {
        auto& sdl = static_cast<engine::SdlPlatform&>(*platform);
        // The window-to-canvas mapping is affine; invert it from two samples.
        const engine::Vec2 origin = sdl.WindowToCanvas(0, 0);
        const engine::Vec2 far = sdl.WindowToCanvas(1000, 1000);
        const float sx = (far.x - origin.x) / 1000, sy = (far.y - origin.y) / 1000;
        const int wx = static_cast<int>((canvasX - origin.x) / sx + 0.5f);
        const int wy = static_cast<int>((canvasY - origin.y) / sy + 0.5f);
        ASSERT_LT(std::abs(sdl.WindowToCanvas(wx, wy).x - canvasX), 3.0f);

        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = wx;
        motion.motion.y = wy;
        SDL_PushEvent(&motion);
        ASSERT_TRUE(loop->Run(1));
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = wx;
            e.button.y = wy;
            SDL_PushEvent(&e);
            ASSERT_TRUE(loop->Run(1));
        }
    }

    engine::Toggle* EnglishToggle() {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (engine::Transform* t = root->transform().Find("ColumnEnglish/Toggle"))
                return t->gameObject().GetComponent<engine::Toggle>();
        return nullptr;
    }
};

TEST_F(GallerySmoke, EnglishAndChineseLabelsShowWhereTheyAreLaidOut) {
    const engine::Bitmap shot = Capture();
    ASSERT_EQ(shot.width, 1920);
    ASSERT_EQ(shot.height, 1080);

    // Titles ("Widgets", "控件") and the toggle labels ("Big hand", "大手指") carry ink; a title
    // of a few letters covers far more than a stray pixel or two.
    struct Case {
        const char* what;
        Area area;
        int minInk;
    };
    for (const Case& c : {Case{"English title", TitleOf(kEnglishX), 300}, Case{"Chinese title", TitleOf(kChineseX), 300},
                          Case{"English toggle label", ToggleLabelOf(kEnglishX), 200},
                          Case{"Chinese toggle label", ToggleLabelOf(kChineseX), 200}})
        EXPECT_GT(Count(shot, c.area, Ink), c.minInk) << c.what;
    // A title sits in the middle of its box: its outer quarters stay bare.
    for (const int x : {kEnglishX, kChineseX}) {
        const Area box = TitleOf(x);
        EXPECT_EQ(Count(shot, {box.x, box.y, box.width / 4, box.height}, Ink), 0) << "left of the title at " << x;
    }
    for (const int x : {kEnglishX, kChineseX}) EXPECT_EQ(Count(shot, EmptyOf(x), Ink), 0) << "empty panel at " << x;
}

TEST_F(GallerySmoke, ClickingTheCheckBoxSwitchesItOffAndHidesTheMark) {
    engine::Toggle* toggle = EnglishToggle();
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->isOn());
    const Area box = CheckBoxOf(kEnglishX);
    const int markBefore = Count(Capture(), box, CheckGreen);
    EXPECT_GT(markBefore, 60) << "the mark shows while on";

    ClickAt(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_FALSE(toggle->isOn());
    ASSERT_TRUE(loop->Run(2));  // drawn with the new state
    EXPECT_EQ(Count(Capture(), box, CheckGreen), 0) << "the mark is gone once off";
    // The Chinese column's own toggle was not touched.
    EXPECT_GT(Count(Capture(), CheckBoxOf(kChineseX), CheckGreen), 60);

    ClickAt(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_TRUE(toggle->isOn());
    ASSERT_TRUE(loop->Run(2));
    EXPECT_GT(Count(Capture(), box, CheckGreen), 60) << "the mark is back";
}

}  // namespace

#endif  // BUGSUMMER_HAS_DESKTOP
