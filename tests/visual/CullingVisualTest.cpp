// Leaving out what opaque rectangles hide, drawing white-only quads without their picture and
// opaque ones without blending must not change a single pixel: the map, the collection, the
// shop, the fight setup, the main menu and a running fight are drawn through the real window
// twice from the same frame, once so and once with every quad as it is, and the two pictures
// compared. A quad cut into pieces is interpolated over smaller triangles, which may round a
// pixel one level the other way; nothing may differ by more. No display: skipped.
#include <gtest/gtest.h>

#ifdef BUGSUMMER_HAS_DESKTOP

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderPass.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Text.h"
#include "game/ads/SDK.h"
#include "game/fight/FightManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/hud/TableHUDManager.h"
#include "game/player/PlayerData.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/fightsetup/ShippedGame.h"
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

// The fight's field is sky, meadow and hills of white pictures tinted: drawn mostly plain, the
// hills cut into a plain middle and pictured bands.
TEST_F(CullingVisual, ARunningFightLooksTheSameDrawnPlain) {
    if (IsSkipped()) return;
    PinClock(1749520800, 8 * 3600);
    UseLanguage(visual::kEnglish);
    ASSERT_TRUE(shipped::LoadGameData(visual::kEnglish.option));
    engine::GameObject::Create("SDK")->AddComponent<SDK>();
    shipped::Team({shipped::Bug("EmperorDragonfly", 14, true), shipped::Bug("StagBeetle", 14),
                   shipped::Bug("BuffTailedBumblebee", 14)});
    for (int i = 0; i < 64 && !GlobalData::OpponentDataObject(); ++i) {
        TournamentManager::SetCurrentOpponentIndex(i);
        const OpponentDataObject* o = TournamentManager::CurrentOpponent();
        if (o && o->FightTeam().size() == 3) GlobalData::SetOpponent(std::make_shared<OpponentDataObject>(*o));
    }
    ASSERT_NE(GlobalData::OpponentDataObject(), nullptr);
    TutorialManager::SetIsTutoFightDone(true);
    engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_FIGHT));
    ASSERT_TRUE(RunUntil([] { return FightManager::IsFightOngoing(); }, 600));
    ASSERT_TRUE(loop->Run(30));
    ExpectSamePicture("fight");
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
