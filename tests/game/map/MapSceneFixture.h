#pragma once
// The real game booted headless up to the map scene from a new save, with the shipped tables and
// the game clock pinned, so tests press the map table's controls by their object paths and move
// the clock at will.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "../../engine/storage/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/persistence/SaveManager.h"
#include "game/player/GameClock.h"
#include "game/scenes/SceneCatalog.h"

namespace maptest {

constexpr double kStep = 1.0 / 60;
// Monday 2026-06-01 10:00 UTC; the local time is UTC in these tests.
constexpr std::int64_t kNoon = 1780308000;

class MapSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Init();
        SaveManager::ResetState();
        engine::DataDir::SetPath(dir.path());
        engine::Prefs::ResetForTests(dir.path());
        engine::SetPlatform(std::make_unique<engine::HeadlessPlatform>(engine::HeadlessConfig{}));
        engine::Resources::Reset();
        GameClock::SetOverride(kNoon, 0);
        BeforeBoot();
        SceneCatalog::RegisterScenes();
        AfterRegister();
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(RunUntilScene(SceneNames::SCENE_MAIN_MENU));
        SceneTransitionManager::LoadScene(SceneNames::SCENE_MAP);
        ASSERT_TRUE(RunUntilScene(SceneNames::SCENE_MAP));
        Frames(2);
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        engine::Engine::Init();
        GameClock::ClearOverride();
        engine::Prefs::ResetForTests();
        engine::DataDir::ResetToDefault();
        engine::Resources::Reset();
        engine::SetPlatform(nullptr);
    }
    // Hooks for tests that change the data before the boot or add screens to the table.
    virtual void BeforeBoot() {}
    virtual void AfterRegister() {}

    bool RunUntilScene(std::string_view name, int limit = 900) {
        // The scene counts once its curtain has opened.
        const auto settled = [&] {
            return engine::SceneManager::GetActiveScene().name() == name && !engine::SceneManager::IsTransitioning();
        };
        for (int i = 0; i < limit && !settled(); ++i) engine::Engine::RunFrame(kStep);
        return settled();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::RunFrame(kStep);
    }
    static void Seconds(double s) { Frames(static_cast<int>(s / kStep) + 1); }

    static engine::GameObject* Find(std::string_view path) {
        std::string error;
        engine::GameObject* go = engine::ObjectFinder::FindUnique(path, error);
        EXPECT_NE(go, nullptr) << path << ": " << error;
        return go;
    }
    // A click as the script's click does it; false when the object is missing, hidden or locked.
    static bool Click(std::string_view path) {
        engine::GameObject* go = Find(path);
        engine::EventSystem* events = engine::EventSystem::current();
        return go && events && go->activeInHierarchy() && events->SimulateClick(*go);
    }
    static std::string TextOf(std::string_view path) {
        engine::GameObject* go = Find(path);
        const engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<no text>");
    }
    static bool Shown(std::string_view path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    static bool Pressable(std::string_view path) {
        engine::GameObject* go = Find(path);
        const engine::Button* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->IsInteractable() && go->activeInHierarchy();
    }
    // The refusal tip of a language entry was shown.
    static bool TipShown(const engine::LogCapture& log, std::string_view key) {
        return log.Contains("Tip: " + ConfigManager::single()->GetLanguageDesc(key));
    }
    // The development advertisement host plays its stand-in for a few seconds and then pays.
    static void WatchAd() { Seconds(4.0); }

    engine::testutil::TempDir dir;
};

}  // namespace maptest
