// The real window under a display (Xvfb in the test command): a small scene is drawn through the
// SDL platform and the GL renderer, and pixels are checked at known places of the capture. With
// no display the test is skipped.
#include <gtest/gtest.h>

#ifdef BUGSUMMER_HAS_DESKTOP

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/RenderPass.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/visual/Pixels.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

using namespace engine;

namespace {

using visual::At;
using visual::Near;

GameObject* Box(Transform& parent, const char* name, Vec2 centre, Vec2 size) {
    GameObject* go = GameObject::Create<RectTransform>(name, &parent);
    auto& rt = static_cast<RectTransform&>(go->transform());
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(centre);
    return go;
}

}  // namespace

TEST(VisualSmoke, WindowDrawsWorldPicturesAndText) {
    Engine::Init();
    std::unique_ptr<Platform> platform = MakeSdlPlatform();
    if (!platform) GTEST_SKIP() << "no display";

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->AddComponent<Camera>()->backgroundColor = Color(0.2f, 0.4f, 0.6f, 1);
    GameObject* canvasGo = GameObject::Create<RectTransform>("Canvas");
    canvasGo->AddComponent<Canvas>();
    // A red panel left of centre, a quarter of a green dial right of it, a white label on top.
    Box(canvasGo->transform(), "Panel", {-400, 0}, {400, 200})->AddComponent<Image>()->color = Color(1, 0, 0, 1);
    auto* dial = Box(canvasGo->transform(), "Dial", {400, 0}, {200, 200})->AddComponent<Image>();
    dial->color = Color(0, 1, 0, 1);
    dial->type = Image::Type::Filled;
    dial->fillMethod = Image::FillMethod::Radial360;
    dial->fillOrigin = Image::Origin360Top;
    dial->SetFillAmount(0.25f);
    auto* label = Box(canvasGo->transform(), "Label", {0, 350}, {1200, 200})->AddComponent<Text>();
    label->fontSize = 150;
    label->alignment = TextAnchor::MiddleCenter;
    label->SetText("虫虫 BUG");

    FrameLoop loop(*platform);
    ASSERT_TRUE(loop.Run(3));
    const Bitmap shot = platform->renderer().Capture();
    ASSERT_EQ(shot.width, 1920);
    ASSERT_EQ(shot.height, 1080);

    EXPECT_TRUE(Near(At(shot, 20, 20), 51, 102, 153)) << "camera background";
    EXPECT_TRUE(Near(At(shot, 560, 540), 255, 0, 0)) << "panel";
    EXPECT_TRUE(Near(At(shot, 1400, 600), 0, 255, 0)) << "filled quarter";
    EXPECT_TRUE(Near(At(shot, 1320, 600), 51, 102, 153)) << "unfilled quarter";
    // Some of the label's band is white glyph, and none of it spills onto the panel.
    int white = 0;
    for (int x = 360; x < 1560; x += 2)
        for (int y = 830; y < 950; y += 2) white += Near(At(shot, x, y), 255, 255, 255, 20);
    EXPECT_GT(white, 200);

    // The same frame written as a PNG file reads back at the design size.
    const std::string path = (std::filesystem::temp_directory_path() / "bugsummer-smoke.png").string();
    // BUGSUMMER_SMOKE_SHOT=file.png keeps the picture for a look.
    if (const char* keep = std::getenv("BUGSUMMER_SMOKE_SHOT")) platform->SaveScreenshot(keep);
    ASSERT_TRUE(platform->SaveScreenshot(path));
    int w = 0, h = 0, n = 0;
    unsigned char* png = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    stbi_image_free(png);
    std::remove(path.c_str());

    Engine::Shutdown();
    platform.reset();
}

#endif  // BUGSUMMER_HAS_DESKTOP
