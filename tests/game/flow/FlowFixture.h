/*
 * Runs one test at a time on a fresh engine with a headless platform, keeping saves and
 * preferences in a temporary directory. SetUp only prepares: it points storage at the directory,
 * installs the platform and registers the scenes, and a test then calls Boot. After that nothing
 * moves by itself, because the clock advances only when a helper runs frames. TearDown undoes the
 * process-wide settings so that the next test starts from the defaults.
 */
#pragma once
// The whole game booted headless on the shipped tables, in a data directory of its own: the
// loading scene, then the main menu. Helpers advance the virtual clock, press keys and click
// objects by path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/SaveManager.h"
#include "game/scenes/SceneCatalog.h"

namespace flowtest {

// Every helper steps by this, so times turn into whole frames: Seconds(0.5) is 30 frames.
constexpr double kStep = 1.0 / 60;

class FlowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Init();
        // Process id and test name together keep test processes running side by side out of each
        // other's saves.
        dir = std::filesystem::temp_directory_path() /
              ("bs-flow-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::DataDir::SetPath(dir);
        engine::Prefs::ResetForTests(dir);
        engine::HeadlessConfig config;
        config.systemLanguage = "English";
        engine::SetPlatform(std::make_unique<engine::HeadlessPlatform>(config));
        SaveManager::ResetState();
        SceneCatalog::RegisterScenes();
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        engine::Engine::Init();
        SaveManager::ResetState();
        LocalInit::OverrideLanguageForRun("");
        engine::Prefs::ResetForTests();
        engine::DataDir::ResetToDefault();
        engine::SetPlatform(nullptr);
        // Removed last, once preferences and data directory no longer point into it.
        std::filesystem::remove_all(dir);
    }

    static std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::RunFrame(kStep);
    }
    static void Seconds(double s) { Frames(static_cast<int>(s / kStep + 0.5)); }
    // The limit counts frames, so the default 1200 is 20 seconds. `done` is called once more for
    // the result after the loop, so a condition that also clicks must bear being run again after
    // it has turned true.
    static bool RunUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 0; i < limit && !done(); ++i) engine::Engine::RunFrame(kStep);
        return done();
    }
    static bool RunUntilScene(std::string_view name, int limit = 1200) {
        return RunUntil([&] { return Scene() == name; }, limit);
    }
    // Boots to the main menu and lets its start run (the bar then goes on by itself).
    void Boot() {
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(RunUntilScene("Menu - Main"));
        Frames(1);  // the menu's start: the save is loaded
    }
    // Press and release each get a frame of their own; both in one frame would leave the key up
    // before the game had looked at it.
    static void PressKey(engine::Key key) {
        engine::Input::BeginFrame();
        engine::Input::SetKey(key, true);
        engine::Engine::RunFrame(kStep);
        engine::Input::BeginFrame();
        engine::Input::SetKey(key, false);
        engine::Engine::RunFrame(kStep);
    }
    static engine::GameObject* Find(const std::string& path) {
        std::string error;
        return engine::ObjectFinder::FindUnique(path, error);
    }
    // False when the path names no single object, the object or a parent is inactive, or there is
    // no event system.
    static bool Click(const std::string& path) {
        engine::GameObject* go = Find(path);
        engine::EventSystem* events = engine::EventSystem::current();
        return go && go->activeInHierarchy() && events && events->SimulateClick(*go);
    }

    std::filesystem::path dir;
};

}  // namespace flowtest
