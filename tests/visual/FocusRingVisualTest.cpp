// The keyboard's focus ring drawn through the real window, in English and in Chinese: on the main
// menu the arrow keys focus its first button and move on to the next, and the ring (sun yellow,
// outlined in ink) wraps each in turn. The pictures go to
// $BUGSUMMER_SHOTS/focus (else /tmp/bugsummer-shots/focus). With no display the test is skipped.
#include <gtest/gtest.h>

#ifdef BUGSUMMER_HAS_DESKTOP

#include "engine/platform/InputEvent.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/SceneNames.h"
#include "tests/visual/Pixels.h"
#include "tests/visual/WindowFixture.h"

namespace {

using visual::Area;
using visual::Count;
using visual::Pixel;

bool Sun(Pixel p) { return visual::Near(p, 0xF6, 0xD5, 0x5C, 12); }

class FocusRingVisual : public visual::WindowTest, public ::testing::WithParamInterface<visual::Language> {
protected:
    FocusRingVisual() : WindowTest({.folder = "focus"}) {}
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        StartGame(GetParam());
    }
    void Press(engine::Key key) {
        loop->Inject(engine::InputEvent::KeyDown(key));
        ASSERT_TRUE(loop->Run(1));
        loop->Inject(engine::InputEvent::KeyUp(key));
        ASSERT_TRUE(loop->Run(1));
    }
    // The focused control's rectangle, in whole canvas units.
    static Area FocusedArea() {
        engine::GameObject* go = engine::EventSystem::current()->navigation().focused();
        if (go == nullptr) return {0, 0, 0, 0};
        const engine::Rect r = static_cast<engine::RectTransform&>(go->transform()).GetWorldRect();
        return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
    }
    // Sun pixels in the band just outside the rectangle (the ring), and inside it.
    static int RingPixels(const engine::Bitmap& shot, Area a) {
        const int g = 14;  // the gap and the band, with the outline's edge
        return Count(shot, {a.x - g, a.y + a.height, a.width + 2 * g, g}, Sun) +
               Count(shot, {a.x - g, a.y - g, a.width + 2 * g, g}, Sun);
    }
};

TEST_P(FocusRingVisual, ArrowsRingTheMainMenusButtonsOneAfterAnother) {
    // The menu held where it is (it would go on by itself).
    ASSERT_TRUE(ReachMainMenuAndHold());
    ASSERT_TRUE(loop->Run(2));
    Press(engine::Key::Down);
    ASSERT_TRUE(loop->Run(2));
    const Area first = FocusedArea();
    ASSERT_GT(first.width, 0) << "the first key focuses a control";
    const engine::Bitmap one = Shot("main-menu-first");
    EXPECT_GT(RingPixels(one, first), first.width) << "the ring above and below the first control";

    Press(engine::Key::Down);
    ASSERT_TRUE(loop->Run(2));
    const Area second = FocusedArea();
    ASSERT_GT(second.width, 0);
    EXPECT_LT(second.y, first.y) << "Down went down";
    const engine::Bitmap two = Shot("main-menu-second");
    EXPECT_GT(RingPixels(two, second), second.width) << "the ring moved to the next control";
    EXPECT_LT(RingPixels(two, first), RingPixels(one, first) / 2) << "and left the first";

    // A gamepad's d-pad: the ring moves on and carries the A badge at its corner.
    Press(engine::Key::GamepadDpadDown);
    ASSERT_TRUE(loop->Run(2));
    const Area third = FocusedArea();
    const engine::Bitmap three = Shot("main-menu-gamepad");
    EXPECT_GT(RingPixels(three, third), third.width);
    const Area badge{third.x + third.width - 16, third.y - 40, 40, 40};
    EXPECT_GT(Count(three, badge, [](Pixel p) { return visual::Near(p, 0x4E, 0x9A, 0x52, 14); }), 200) << "the A badge";
}

INSTANTIATE_TEST_SUITE_P(Languages, FocusRingVisual, ::testing::Values(visual::kEnglish, visual::kChinese),
                         visual::LanguageTestName);

}  // namespace

#endif  // BUGSUMMER_HAS_DESKTOP
