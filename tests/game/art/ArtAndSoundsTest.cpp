/*
 * Checks that the names the game uses for sounds, music and pictures lead to real content, and
 * that a gallery scene built from them runs. The sound tests walk the enum tables, so a newly
 * added name is covered without touching the test. The picture tests read the pixels of the shared
 * atlas through each sprite's rect. The gallery test needs a running engine, and runs once per
 * language with a renderer that needs no display.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPass.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "game/art/GameArt.h"
#include "game/audio/SoundsManager.h"
#include "game/localization/LocalLanguage.h"
#include "game/scenes/GalleryScene.h"
#include "game/sound/GameSounds.h"
#include "game/widgets/SpriteParams.h"
#include "game/widgets/TooltipManager.h"

namespace {

TEST(GameSoundsTest, EverySoundAndMusicNameHasAClip) {
    const GameSounds& sounds = GameSounds::Get();
    for (const auto& e : EnumInfo<ESoundName>::entries) {
        // None stands for no sound, so it is not expected to have a clip.
        if (e.value == ESoundName::None) continue;
        const auto clip = sounds.Sound(e.value);
        ASSERT_NE(clip, nullptr) << e.name;
        EXPECT_GT(clip->length(), 0.0f) << e.name;
    }
    for (const auto& e : EnumInfo<EMusicName>::entries) {
        if (e.value == EMusicName::None) continue;
        ASSERT_NE(sounds.Music(e.value), nullptr) << e.name;
        EXPECT_GT(sounds.Music(e.value)->length(), 1.0f) << e.name;
    }
}

// A build made with the synthesiser plays its recorded pieces, streamed; each loops long enough
// not to be heard going round (the win and loss cues are shorter pieces of their own).
TEST(GameSoundsTest, EveryScenesMusicIsTheBuildsRecordingWhenItMadeThem) {
    // One recorded file stands for the whole set: without it the test is skipped, not failed, as
    // such a build is valid.
    if (!engine::Resources::LoadText("music/Menu.ogg")) GTEST_SKIP() << "this build has no recorded music";
    for (const auto& e : EnumInfo<EMusicName>::entries) {
        if (e.value == EMusicName::None || GameSounds::IsAmbiance(e.value)) continue;
        const engine::AudioClipRef clip = GameSounds::Get().Music(e.value);
        ASSERT_NE(clip, nullptr) << e.name;
        EXPECT_TRUE(clip->streamed()) << e.name;
        // The two cues need only 25 seconds; the other pieces that are not ambiance need 60.
        const bool cue = e.value == EMusicName::FightWin || e.value == EMusicName::FightLose;
        EXPECT_GE(clip->length(), cue ? 25.0f : 60.0f) << e.name;
    }
}

TEST(GameArtTest, EveryPortraitAndCardEffectNameResolvesToItsOwnPicture) {
    engine::Engine::Init({});
    auto* params = engine::GameObject::Create("Params")->AddComponent<SpriteParams>();
    // The static lookups below find their sprites through this component, so both lists must be
    // filled before the first call.
    params->_portraits = GameArt::Get().portraits;
    params->_cardEffectSprites = GameArt::Get().cardEffects;
    EXPECT_EQ(SpriteParams::PortraitNames().size(), 72u);
    for (const std::string& name : SpriteParams::PortraitNames()) {
        const auto sprite = SpriteParams::GetSpriteByName(name);
        ASSERT_NE(sprite, nullptr) << name;
        // Comparing names catches a lookup that answers with some other sprite, which the null
        // check alone would let through.
        EXPECT_EQ(sprite->name, name);
    }
    EXPECT_EQ(SpriteParams::CardEffectNames().size(), 28u);
    for (const std::string& name : SpriteParams::CardEffectNames()) {
        const auto sprite = SpriteParams::GetCardEffectSpriteByName(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->name, name);
    }
    engine::Engine::Shutdown();
}

TEST(GameArtTest, PicturesShareOneAtlasAndAreNotBlank) {
    const GameArt& art = GameArt::Get();
    for (const auto& sprite : art.portraits) {
        ASSERT_EQ(sprite->bitmap, art.atlas());
        // The centre pixel of a portrait is painted.
        const int x = static_cast<int>(sprite->rect.x + sprite->rect.width / 2);
        const int y = static_cast<int>(sprite->rect.y + sprite->rect.height / 2);
        // Rows are stored one after another with four bytes a pixel, the last being alpha. In an
        // atlas 100 wide, pixel (3, 2) has its alpha at (2 * 100 + 3) * 4 + 3 = 815.
        EXPECT_GT(art.atlas()->rgba[(static_cast<std::size_t>(y) * art.atlas()->width + x) * 4 + 3], 0) << sprite->name;
    }
    // Both pictures lie in one bitmap, so their rects are what tells them apart.
    EXPECT_NE(art.Find("Face1")->rect, art.Find("Face1_hit")->rect);
}

TEST(GameArtTest, EachOfTheTwentyPeopleHasAFaceOfTheirOwnShapeNotOnlyColour) {
    // A portrait's shape: which pixels differ from its backdrop's corner colour. Two people
    // drawn from one template in two colours would have the same shape.
    const GameArt& art = GameArt::Get();
    // Returns one flag per pixel, row by row. A missing sprite gives an empty mask, which the
    // assertion in the loop below reports with the face's number.
    const auto shape = [&](const std::string& name) {
        const auto sprite = art.Find(name);
        std::vector<bool> mask;
        if (!sprite) return mask;
        const engine::Bitmap& b = *art.atlas();
        const auto at = [&](int x, int y) {
            // x and y count from the sprite's own corner; adding the rect's origin turns them into
            // atlas positions.
            return &b.rgba[(static_cast<std::size_t>(sprite->rect.y + y) * b.width + static_cast<std::size_t>(sprite->rect.x + x)) * 4];
        };
        // The backdrop colour is sampled in the middle column, four rows in, so a portrait must
        // leave that pixel unpainted.
        const std::uint8_t* back = at(static_cast<int>(sprite->rect.width) / 2, 4);
        for (int y = 0; y < static_cast<int>(sprite->rect.height); ++y)
            for (int x = 0; x < static_cast<int>(sprite->rect.width); ++x) {
                const std::uint8_t* px = at(x, y);
                // The three colour differences are summed and alpha is left out. Differences of 8,
                // 8 and 8 make 24 and still count as backdrop; 9, 8 and 8 make 25 and count as
                // drawn.
                mask.push_back(std::abs(px[0] - back[0]) + std::abs(px[1] - back[1]) + std::abs(px[2] - back[2]) > 24);
            }
        return mask;
    };
    std::vector<std::vector<bool>> shapes;
    for (int i = 1; i <= 20; ++i) {
        shapes.push_back(shape("Face" + std::to_string(i)));
        ASSERT_FALSE(shapes.back().empty()) << i;
    }
    // Each pair is compared once, 20 * 19 / 2 = 190 pairs in all.
    for (std::size_t a = 0; a < shapes.size(); ++a)
        for (std::size_t b = a + 1; b < shapes.size(); ++b) {
            int differ = 0;
            // Flags are matched by index up to the first mask's length, so this relies on the
            // portraits having the same width and height.
            for (std::size_t k = 0; k < shapes[a].size(); ++k) differ += shapes[a][k] != shapes[b][k];
            EXPECT_GT(differ, 60) << "Face" << a + 1 << " and Face" << b + 1 << " share one shape";
        }
}

class GalleryTest : public ::testing::TestWithParam<SystemLanguage> {
protected:
    void SetUp() override {
        engine::Engine::Init({});
        // The language is set before the scene is built, so that the builder already sees it.
        LocalLanguage::Set(GetParam());
        engine::SceneManager::RegisterScene(std::string(SCENE_GALLERY), BuildGalleryScene);
    }
    void TearDown() override {
        engine::RenderPass::Uninstall();
        engine::Engine::Shutdown();
        // Puts the language back, so that the last parameter does not leak into other tests.
        LocalLanguage::Reset();
    }
};

TEST_P(GalleryTest, BuildsRunsAndDrawsWithoutErrors) {
    // Capturing starts before the scene loads, so errors logged while it is being built count as
    // well as those from the ten frames.
    engine::LogCapture log;
    engine::NullRenderer renderer;
    engine::RenderPass::EnsureInstalled(renderer);
    engine::SceneManager::LoadScene(std::string(SCENE_GALLERY));
    for (int i = 0; i < 10; ++i) engine::Engine::RunFrame(1.0 / 60);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SCENE_GALLERY);
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_GT(renderer.lastFrame().size(), 200u);
    EXPECT_GT(SoundsManager::VariantCount(ESoundName::ClicMid), 0u);

    // Clicking a button plays its click through the pool.
    auto* es = engine::EventSystem::current();
    ASSERT_NE(es, nullptr);
    engine::GameObject* play = nullptr;
    // Find takes a path relative to an object, so each root is tried, and roots without that
    // column are passed over.
    for (auto* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (auto* t = root->transform().Find("ColumnEnglish/ButtonPlay")) play = &t->gameObject();
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(es->SimulateClick(*play));
    // Checked before another frame runs, because the list covers the current frame only. The
    // simulated click also enters the button, hence two sounds.
    EXPECT_EQ(SoundsManager::SoundsPlayedThisFrame().size(), 2u);  // hover and click
    EXPECT_FALSE(TooltipManager::Instance()->IsShown());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, GalleryTest,
                         ::testing::Values(SystemLanguage::English, SystemLanguage::ChineseSimplified),
                         [](const testing::TestParamInfo<SystemLanguage>& info) {
                             // The suffix becomes part of the test's name, where GoogleTest
                             // accepts only letters, digits and underscores.
                             return std::string(info.param == SystemLanguage::English ? "English" : "Chinese");
                         });

}  // namespace
