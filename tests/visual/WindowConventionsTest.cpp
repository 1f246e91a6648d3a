// The window's desktop conventions under a display (Xvfb in the test command): invisible video
// drivers count as no display, the window never gets smaller than its minimum, the window
// screenshot is what the window shows (bars included), and a frame that looks like the one on
// screen is not drawn again. With no display the window cases are skipped.
#include <gtest/gtest.h>

#ifdef BUGSUMMER_HAS_DESKTOP

#include <SDL2/SDL.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/RenderPass.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/visual/Pixels.h"

using namespace engine;

namespace {

using visual::At;
using visual::Near;

// Sets an environment value for the life of the object, then puts the old one back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (_old) ::setenv(_name, _old->c_str(), 1);
        else ::unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace

TEST(WindowConventions, InvisibleVideoDriversAreNoDisplay) {
    EXPECT_FALSE(IsVisibleVideoDriver("offscreen"));
    EXPECT_FALSE(IsVisibleVideoDriver("dummy"));
    EXPECT_TRUE(IsVisibleVideoDriver("x11"));
    EXPECT_TRUE(IsVisibleVideoDriver("wayland"));
    for (const char* driver : {"offscreen", "dummy"}) {
        ScopedEnv env("SDL_VIDEODRIVER", driver);
        EXPECT_EQ(MakeSdlPlatform(), nullptr) << driver;
    }
}

TEST(WindowConventions, WindowShotHasTheWindowSizeWithBarsAndStaticFramesAreNotRedrawn) {
    Engine::Init();
    std::unique_ptr<Platform> platform = MakeSdlPlatform();
    if (!platform) GTEST_SKIP() << "no display";
    auto& sdl = static_cast<SdlPlatform&>(*platform);

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->AddComponent<Camera>()->backgroundColor = Color(0.2f, 0.4f, 0.6f, 1);
    GameObject* canvasGo = GameObject::Create<RectTransform>("Canvas");
    canvasGo->AddComponent<Canvas>();
    GameObject* panelGo = GameObject::Create<RectTransform>("Panel", &canvasGo->transform());
    static_cast<RectTransform&>(panelGo->transform()).SetSizeDelta({400, 200});
    auto* panel = panelGo->AddComponent<Image>();
    panel->color = Color(1, 0, 0, 1);

    // Too small a request stops at the minimum; a tall window gets bars above and below.
    sdl.SetResolution(400, 300, false);
    FrameLoop loop(*platform);
    ASSERT_TRUE(loop.Run(3));
    Bitmap shot = sdl.renderer().Capture();
    ASSERT_EQ(shot.width, 1920);  // the design canvas, as before
    sdl.SetResolution(960, 900, false);
    ASSERT_TRUE(loop.Run(3));
    const int w = sdl.renderer().drawableWidth(), h = sdl.renderer().drawableHeight();
    EXPECT_GE(w, kMinimumWindowWidth);
    EXPECT_GE(h, kMinimumWindowHeight);
    GlRenderer& gl = static_cast<GlRenderer&>(sdl.renderer());
    shot = gl.CaptureWindow();
    ASSERT_EQ(shot.width, w);
    ASSERT_EQ(shot.height, h);
    if (h * 16 > w * 9 + 16) {
        EXPECT_TRUE(Near(At(shot, w / 2, 2), 0, 0, 0)) << "bar above";
        EXPECT_TRUE(Near(At(shot, w / 2, h - 3), 0, 0, 0)) << "bar below";
    }
    EXPECT_TRUE(Near(At(shot, w / 2, h / 2), 255, 0, 0)) << "panel in the middle";
    EXPECT_TRUE(Near(At(shot, 5, h / 2), 51, 102, 153)) << "background inside the letterbox";

    // Nothing changes: frames run on, nothing is drawn. A change is drawn in its own frame.
    ASSERT_TRUE(loop.Run(2));
    const std::uint64_t drawn = RenderPass::framesDrawn();
    ASSERT_TRUE(loop.Run(10));
    EXPECT_EQ(RenderPass::framesDrawn(), drawn);
    EXPECT_TRUE(RenderPass::lastFrameUnchanged());
    panel->color = Color(0, 1, 0, 1);
    ASSERT_TRUE(loop.Run(1));
    EXPECT_EQ(RenderPass::framesDrawn(), drawn + 1);
    shot = gl.CaptureWindow();
    EXPECT_TRUE(Near(At(shot, w / 2, h / 2), 0, 255, 0)) << "the change is on screen";

    Engine::Shutdown();
    platform.reset();
}

TEST(WindowConventions, TheWindowLosingFocusOrBeingMinimisedIsReportedAndItsReturnToo) {
    Engine::Init();
    std::unique_ptr<Platform> platform = MakeSdlPlatform();
    if (!platform) GTEST_SKIP() << "no display";
    FrameLoop loop(*platform);
    // The window's own first events (shown, exposed, focus) arrive from the X server a little
    // later; they go by before the test sends its own.
    ASSERT_TRUE(loop.Run(20));
    Application::SetFocused(true);
    std::vector<bool> heard;
    Application::focusChanged().Add([&](bool focused) { heard.push_back(focused); });
    auto send = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
        ASSERT_TRUE(loop.Run(1));
    };
    send(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(Application::isFocused());
    send(SDL_WINDOWEVENT_MINIMIZED);
    send(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(Application::isFocused());  // focused but still minimised: away
    send(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(Application::isFocused());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    Engine::Shutdown();
    platform.reset();
    Engine::Init();
}

// The big cursor is made from its picture and put on and off the window without a complaint.
TEST(WindowConventions, TheBigCursorGoesOnAndOff) {
    Engine::Init();
    std::unique_ptr<Platform> platform = MakeSdlPlatform();
    if (!platform) GTEST_SKIP() << "no display";
    LogCapture log;
    platform->SetLargeCursor(true);
    EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());
    platform->SetLargeCursor(false);
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
    platform->SetLargeCursor(true);
    EXPECT_FALSE(log.Contains("No big cursor")) << "SDL made the cursor";
    Engine::Shutdown();
    platform.reset();
    Engine::Init();
}

#endif  // BUGSUMMER_HAS_DESKTOP
