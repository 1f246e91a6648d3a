// Leaving out what opaque rectangles hide must not change a single pixel: the map, the
// collection, the shop, the fight setup and the main menu are drawn through the real window
// twice from the same frame, once with the hidden quads left out and once with every quad, and
// the two pictures compared. A quad cut into bands is interpolated over smaller triangles, which
// may round a blended edge pixel one level the other way; nothing may differ by more. No
// display: skipped.
#include <gtest/gtest.h>

#ifdef BUGSUMMER_HAS_DESKTOP

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/RenderPass.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Text.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/hud/TableHUDManager.h"
#include "game/player/PlayerData.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/visual/WindowFixture.h"

namespace {

class CullingVisual : public visual::WindowTest {
protected:
    CullingVisual() : WindowTest({.folder = "culling", .shotName = "{what}"}) {}

    void TearDown() override {
        engine::RenderPass::SetCulling(true);
        WindowTest::TearDown();
    }

    // The frame on screen drawn both ways; returns how many quads the culled one left out.
    int ExpectSamePicture(const std::string& what) {
        engine::Renderer& renderer = platform->renderer();
        engine::RenderPass::SetCulling(true);
        engine::RenderPass::DrawFrame(renderer);
        const int culled = engine::RenderPass::lastCulled();
        const engine::Bitmap lean = renderer.Capture();
        engine::RenderPass::SetCulling(false);
        engine::RenderPass::DrawFrame(renderer);
        const engine::Bitmap full = renderer.Capture();
        engine::RenderPass::SetCulling(true);
        EXPECT_TRUE(engine::WritePng(lean, (ShotsFolder() / (what + "-culled.png")).string()));
        if (std::getenv("CULL_KEEP_FULL")) engine::WritePng(full, (ShotsFolder() / (what + "-full.png")).string());
        EXPECT_EQ(lean.width, full.width);
        EXPECT_EQ(lean.height, full.height);
        EXPECT_EQ(lean.rgba.size(), full.rgba.size());
        if (lean.rgba.size() != full.rgba.size()) return culled;
        int differing = 0, firstX = -1, firstY = -1;
        for (std::size_t i = 0; i < lean.rgba.size(); i += 4) {
            const int d = std::max({std::abs(lean.rgba[i] - full.rgba[i]), std::abs(lean.rgba[i + 1] - full.rgba[i + 1]),
                                    std::abs(lean.rgba[i + 2] - full.rgba[i + 2])});
            if (d <= 1) continue;
            if (differing++ == 0) {
                firstX = static_cast<int>((i / 4) % static_cast<std::size_t>(lean.width));
                firstY = static_cast<int>((i / 4) / static_cast<std::size_t>(lean.width));
            }
        }
        EXPECT_EQ(differing, 0) << what << ": first at " << firstX << "," << firstY;
        return culled;
    }
};

TEST_F(CullingVisual, LeavingOutHiddenQuadsChangesNoPixel) {
    if (IsSkipped()) return;
    PinClock(1780308000);
    StartGame(visual::kEnglish);
    ASSERT_TRUE(RunUntil([] { return Scene() == SceneNames::SCENE_MAIN_MENU; }));
    ASSERT_TRUE(loop->Run(5));
    ExpectSamePicture("menu");

    for (int guide = 1; guide <= 4; ++guide) PlayerData::AddCompleteGuideId(guide);
    TutorialManager::SetIsTutoMapDone(true);
    TutorialManager::SetIsTutoShopDone(true);
    SceneTransitionManager::LoadScene(SceneNames::SCENE_MAP);
    ASSERT_TRUE(RunUntil([] { return Scene() == SceneNames::SCENE_MAP; }));
    for (int i = 0; i < 900 && engine::SceneManager::IsTransitioning(); ++i) ASSERT_TRUE(loop->Step());
    ASSERT_TRUE(loop->Run(30));
    // The map lies on a table under panels: something is always hidden there.
    EXPECT_GT(ExpectSamePicture("map"), 0);

    TableHUDManager::MoveToCollection();
    ASSERT_TRUE(loop->Run(30));
    ExpectSamePicture("collection");
    TableHUDManager::MoveToShop();
    ASSERT_TRUE(loop->Run(30));
    ExpectSamePicture("shop");
    TableHUDManager::MoveToFightSetup();
    ASSERT_TRUE(loop->Run(30));
    ExpectSamePicture("fight-setup");
}

// Counts pixels that differ by more than one level (the rounding of blended edges).
int Differing(const engine::Bitmap& a, const engine::Bitmap& b) {
    if (a.rgba.size() != b.rgba.size()) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 1) {
                ++n;
                break;
            }
    return n;
}

// A label that changes (the piggy bank's clock each second) is drawn as its own rectangle over
// the kept copy of the last frame; the window then shows what a whole frame would have drawn.
TEST_F(CullingVisual, ASmallChangeIsDrawnInPartAndLooksAsAWholeFrame) {
    if (IsSkipped()) return;
    auto* gl = dynamic_cast<engine::GlRenderer*>(&platform->renderer());
    if (!gl) GTEST_SKIP() << "not the GL renderer";
    PinClock(1780308000);
    StartGame(visual::kEnglish);
    ASSERT_TRUE(RunUntil([] { return Scene() == SceneNames::SCENE_MAIN_MENU; }));
    for (int guide = 1; guide <= 4; ++guide) PlayerData::AddCompleteGuideId(guide);
    TutorialManager::SetIsTutoMapDone(true);
    SceneTransitionManager::LoadScene(SceneNames::SCENE_MAP);
    ASSERT_TRUE(RunUntil([] { return Scene() == SceneNames::SCENE_MAP; }));
    for (int i = 0; i < 900 && engine::SceneManager::IsTransitioning(); ++i) ASSERT_TRUE(loop->Step());
    ASSERT_TRUE(loop->Run(30));

    engine::Text* label = nullptr;
    for (engine::Text* t : engine::FindObjectsOfType<engine::Text>())
        if (!t->text().empty() && (!label || t->text().size() < label->text().size())) label = t;
    ASSERT_NE(label, nullptr);
    const std::string before = label->text();

    // The glyphs the test writes are put in the glyph atlas first: a new glyph changes the
    // atlas every label draws from, which is a whole frame.
    label->SetText(before + "1234567890");
    ASSERT_TRUE(loop->Run(2));
    label->SetText(before + "00");
    engine::RenderPass::Invalidate();
    engine::RenderPass::DrawFrame(*gl);  // whole: nothing kept yet
    EXPECT_FALSE(engine::RenderPass::lastFrameDrawnInPart());
    label->SetText(before + "11");
    engine::RenderPass::DrawFrame(*gl);  // a small change: whole, and kept
    EXPECT_FALSE(engine::RenderPass::lastFrameDrawnInPart());
    const std::uint64_t inPart = engine::RenderPass::framesDrawnInPart();
    label->SetText(before + "12");
    engine::RenderPass::DrawFrame(*gl);  // drawn in part over the copy
    EXPECT_TRUE(engine::RenderPass::lastFrameDrawnInPart()) << "label " << before;
    EXPECT_EQ(engine::RenderPass::framesDrawnInPart(), inPart + 1);
    const engine::Bitmap drawn = gl->ReadBackBuffer();
    const engine::Bitmap whole = gl->CaptureWindow();
    EXPECT_TRUE(engine::WritePng(drawn, (ShotsFolder() / "map-in-part.png").string()));
    EXPECT_EQ(Differing(drawn, whole), 0);

    // Again, and back: each frame in part, each as a whole frame would look.
    for (const std::string& text : {before + "34", before + "90"}) {
        label->SetText(text);
        engine::RenderPass::DrawFrame(*gl);
        EXPECT_TRUE(engine::RenderPass::lastFrameDrawnInPart());
        EXPECT_EQ(Differing(gl->ReadBackBuffer(), gl->CaptureWindow()), 0) << text;
    }
}

}  // namespace

#endif
