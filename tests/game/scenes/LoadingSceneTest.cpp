// The loading scene places the process-wide holders and audio managers: after the boot every
// later scene finds them, and a scene that brings its own copies keeps talking to the first ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "../config/TableFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundsManager.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/widgets/OtherParams.h"
#include "game/widgets/SpriteParams.h"
#include "game/widgets/UIParams.h"
#include "../persistence/SaveTestEnv.h"

using engine::SceneManager;

namespace {

// One simulated frame at 60 per second. With the default limit of 600 frames, RunUntilScene gives
// a scene ten simulated seconds to become active.
constexpr double kStep = 1.0 / 60;

// A fresh process (engine, data directory, preferences) from the save tests' fixture.
class LoadingSceneTest : public savetest::SaveTestEnv {
protected:
    void SetUp() override {
        SaveTestEnv::SetUp();
        engine::SetPlatform(std::make_unique<engine::HeadlessPlatform>(engine::HeadlessConfig{}));
        SceneManager::RegisterScene("Loading", BuildLoadingScene);
        SceneManager::RegisterScene("Menu - Main", BuildMainMenuScene);
        SceneManager::RegisterScene(std::string(SCENE_GALLERY), BuildGalleryScene);
        fixture::Tables::Minimal().Install();
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        SaveTestEnv::TearDown();
        engine::Resources::Reset();
        engine::SetPlatform(nullptr);
    }
    bool RunUntilScene(std::string_view name, int limit = 600) {
        for (int i = 0; i < limit && SceneManager::GetActiveScene().name() != name; ++i) engine::Engine::RunFrame(kStep);
        return SceneManager::GetActiveScene().name() == name;
    }
    static bool Persistent(const engine::Component* c) {
        return c && c->gameObject().scene() == &SceneManager::PersistentScene();
    }

};

TEST_F(LoadingSceneTest, BootLeavesTheHoldersAndAudioManagersToEveryLaterScene) {
    // Capture begins before the boot, so the error check at the end covers the loading scene, the
    // main menu and the gallery.
    engine::LogCapture log;
    SceneManager::LoadScene(0);
    ASSERT_TRUE(RunUntilScene("Menu - Main"));

    // On the main menu, which places none of them, all five are there and filled.
    const UIParams* ui = UIParams::Instance();
    const SpriteParams* sprites = SpriteParams::Instance();
    const OtherParams* other = OtherParams::Instance();
    const MusicManager* music = MusicManager::Instance();
    const SoundsManager* sounds = SoundsManager::Instance();
    // The casts to the common base let one list hold five unrelated types.
    for (const engine::Component* c : {static_cast<const engine::Component*>(ui), static_cast<const engine::Component*>(sprites),
                                       static_cast<const engine::Component*>(other),
                                       static_cast<const engine::Component*>(music),
                                       static_cast<const engine::Component*>(sounds)})
        EXPECT_TRUE(Persistent(c)) << (c ? c->TypeName() : "missing manager");
    EXPECT_NE(UIParams::IconCoin(), nullptr);
    EXPECT_NE(UIParams::GetRaritySprite(EBugRarity::Epic), nullptr);
    EXPECT_NE(SpriteParams::GetSpriteByName("Face1"), nullptr);
    EXPECT_NE(MusicManager::GetMusic(EMusicName::Menu).AudioClip, nullptr);
    EXPECT_FALSE(sounds->_soundsArray.empty());

    // The gallery brings its own copies; they give way, and everyone keeps the boot's managers.
    SceneManager::LoadScene(std::string(SCENE_GALLERY));
    ASSERT_TRUE(RunUntilScene(SCENE_GALLERY));
    // The gallery gets one more frame after it becomes active, so the counts below are taken once
    // its surplus copies have had time to go.
    engine::Engine::RunFrame(kStep);
    EXPECT_EQ(UIParams::Instance(), ui);
    EXPECT_EQ(SpriteParams::Instance(), sprites);
    EXPECT_EQ(OtherParams::Instance(), other);
    EXPECT_EQ(MusicManager::Instance(), music);
    EXPECT_EQ(SoundsManager::Instance(), sounds);
    // The pointer checks show who answers; these counts also show that the gallery's copies are
    // gone, not merely ignored.
    EXPECT_EQ(engine::FindObjectsOfType<UIParams>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<MusicManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<SoundsManager>().size(), 1u);
    EXPECT_GT(SoundsManager::VariantCount(ESoundName::ClicMid), 0u);  // the gallery's start filled the pool's map
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
