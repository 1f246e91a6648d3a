#pragma once
// The window tests' common ground. WindowTest opens the game's real window (the SDL platform;
// Xvfb in the test command) over a fresh engine, a temporary data directory and fresh
// preferences, and skips the test when there is no display. StartGame then boots the game as a
// player starts it, in the language of the test: the scene catalogue and its first scene, driven
// by the window's frame loop. Shot keeps a capture of the design canvas as a PNG in the test
// file's own folder under $BUGSUMMER_SHOTS (else under /tmp/bugsummer-shots). What differs
// between the files (the folder, the pictures' names, the frames a shot waits, a pinned clock)
// comes in WindowOptions or as steps of their own after the fixture's SetUp.
//
// $BUGSUMMER_WINDOW=WIDTHxHEIGHT (the visual.window1280 group: 1280x720 under a 1920x1200 screen)
// gives the window that size before each test, and each Shot then keeps the window's own
// pixels as "<picture>-WIDTHxHEIGHT.png", what a player sees in a window of that size; the checks
// still read the design canvas.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/localization/LocalInit.h"
#include "game/menu/MainMenuManager.h"
#include "game/persistence/SaveManager.h"
#include "game/player/GameClock.h"
#include "game/player/PlayerData.h"
#include "game/scenes/SceneCatalog.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/engine/storage/TempDir.h"

namespace visual {

// A language the game runs in: the pictures' suffix and the game's own name for it.
struct Language {
    const char* name;    // "en", "zh"
    const char* option;  // "English", "ChineseSimplified"
};
inline constexpr Language kEnglish{"en", "English"};
inline constexpr Language kChinese{"zh", "ChineseSimplified"};
inline void PrintTo(const Language& language, std::ostream* os) { *os << language.name; }
// Names the instances of a test suite by language: ".../en", ".../zh".
inline std::string LanguageTestName(const ::testing::TestParamInfo<Language>& info) { return info.param.name; }

// The window size $BUGSUMMER_WINDOW asks for ("1280x720"), or nothing.
inline std::optional<std::pair<int, int>> RequestedWindowSize() {
    const char* value = std::getenv("BUGSUMMER_WINDOW");
    int width = 0, height = 0;
    char x = 0;
    if (!value || std::sscanf(value, "%d%c%d", &width, &x, &height) != 3 || x != 'x' || width <= 0 || height <= 0)
        return std::nullopt;
    return std::pair{width, height};
}

// Where the window tests keep their pictures: $BUGSUMMER_SHOTS/<folder>, else
// <temporary directory>/bugsummer-shots/<folder>. Made if missing.
inline std::filesystem::path ShotsDir(std::string_view folder) {
    const char* root = std::getenv("BUGSUMMER_SHOTS");
    const std::filesystem::path dir =
        (root && *root ? std::filesystem::path(root) : std::filesystem::temp_directory_path() / "bugsummer-shots") / folder;
    std::filesystem::create_directories(dir);
    return dir;
}

struct WindowOptions {
    const char* folder = "window";  // the test file's folder of pictures
    // A picture's file name, without ".png": {what} is Shot's name, {language} the language's.
    const char* shotName = "{what}-{language}";
    int settleFrames = 0;   // frames Shot runs before it captures
    std::uint64_t seed = 0;  // the engine's random seed
};

class WindowTest : public ::testing::Test {
protected:
    static constexpr double kFrameStep = 1.0 / 60.0;

    explicit WindowTest(WindowOptions options = {}) : _options(options) {}

    void SetUp() override {
        engine::DataDir::SetPath(_data.path());
        engine::Prefs::ResetForTests(_data.path());
        engine::Engine::Init({_options.seed});
        platform = engine::MakeSdlPlatform();
        if (!platform) GTEST_SKIP() << "no display";
        engine::Resources::Reset();
        if (const auto size = RequestedWindowSize()) {
            platform->SetResolution(size->first, size->second, false);
            const engine::Resolution window = platform->windowSize();
            if (window.width != size->first || window.height != size->second)
                GTEST_SKIP() << "the screen has no room for a " << size->first << "x" << size->second << " window";
        }
        NewLoop();
    }
    // A fresh frame loop over the window. The game's clock moves 1/60 s a frame, as it does
    // headless: what a test waits for is reached in the same number of frames on a fast machine
    // and on two busy cores, and a screen a test looks at does not move on while it is drawn.
    void NewLoop() {
        loop.emplace(*platform);
        loop->SetFixedStep(kFrameStep);
    }
    void TearDown() override {
        loop.reset();
        engine::Engine::Shutdown();
        platform.reset();
        engine::Engine::Init();  // what runs next finds no objects of this test
        _clock.reset();
        LocalInit::OverrideLanguageForRun("");
        engine::Resources::Reset();
        engine::Prefs::ResetForTests();
        engine::DataDir::ResetToDefault();
    }

    // The game runs in `language`, as the program's --lang option sets it, and the pictures carry
    // the language's name.
    void UseLanguage(const Language& language) {
        _language = language;
        LocalInit::OverrideLanguageForRun(language.option);
    }
    // The game as a player starts it, in `language`: its scenes, the first one loading.
    void StartGame(const Language& language) {
        UseLanguage(language);
        SaveManager::ResetState();
        SceneCatalog::RegisterScenes();
        engine::SceneManager::LoadScene(0);
    }
    // Pins the game's clock at `unixNow` (local time `utcOffsetSeconds` east of UTC) until the
    // test ends.
    void PinClock(std::int64_t unixNow, std::int64_t utcOffsetSeconds = 0) { _clock.emplace(unixNow, utcOffsetSeconds); }

    // Runs frames until `done`, at most `limit` (a minute of the game's clock by default: far
    // more than any wait of the game, so only a game that is stuck runs out of it); false when
    // it is still not done.
    bool RunUntil(const std::function<bool()>& done, int limit = 3600) {
        for (int i = 0; i < limit && !done(); ++i)
            if (!loop->Step()) return false;
        return done();
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }
    // Runs until the main menu is up, then holds it there: its bar stops, so the menu waits for
    // the test as it waits for a player's press instead of going on by itself.
    bool ReachMainMenuAndHold() {
        const bool up = RunUntil([] {
            return Scene() == SceneNames::SCENE_MAIN_MENU && MainMenuManager::Instance() &&
                   MainMenuManager::Instance()->IsBarRunning();
        });
        if (up) MainMenuManager::Instance()->StopBar();
        return up;
    }
    // From the start to the map as a player past the first guides and the opening dialogues sees
    // it: the main menu held, then the map loaded through the curtain and the curtain gone.
    bool ReachMapPastTheGuides() {
        if (!ReachMainMenuAndHold() || !RunUntil([] { return !engine::SceneManager::IsTransitioning(); }) || !loop->Run(2))
            return false;
        for (int guide = 1; guide <= 4; ++guide) PlayerData::AddCompleteGuideId(guide);
        TutorialManager::SetIsTutoMapDone(true);
        TutorialManager::SetIsTutoShopDone(true);
        SceneTransitionManager::LoadScene(SceneNames::SCENE_MAP);
        return RunUntil([] { return Scene() == SceneNames::SCENE_MAP && !engine::SceneManager::IsTransitioning(); });
    }

    // Lets the screen settle for `frames`, then captures the design canvas and writes it as the
    // options' picture name for `what` (by default "<what>-<language>.png").
    engine::Bitmap Shot(const std::string& what, int frames) {
        if (frames > 0) {
            EXPECT_TRUE(loop->Run(frames));
        }
        engine::Bitmap shot = platform->renderer().Capture();
        if (const auto size = RequestedWindowSize()) {
            const std::string suffix = "-" + std::to_string(size->first) + "x" + std::to_string(size->second);
            const std::filesystem::path file = ShotsFolder() / (ShotName(what) + suffix + ".png");
            EXPECT_TRUE(platform->SaveWindowScreenshot(file.string())) << file;
            return shot;
        }
        const std::filesystem::path file = ShotsFolder() / (ShotName(what) + ".png");
        EXPECT_TRUE(engine::WritePng(shot, file.string())) << file;
        return shot;
    }
    engine::Bitmap Shot(const std::string& what) { return Shot(what, _options.settleFrames); }
    std::filesystem::path ShotsFolder() const { return ShotsDir(_options.folder); }

    const std::filesystem::path& DataPath() const { return _data.path(); }

    std::unique_ptr<engine::Platform> platform;
    std::optional<engine::FrameLoop> loop;

private:
    std::string ShotName(const std::string& what) const {
        std::string name = _options.shotName;
        const auto put = [&name](std::string_view key, std::string_view value) {
            if (const std::size_t at = name.find(key); at != std::string::npos) name.replace(at, key.size(), value);
        };
        put("{what}", what);
        put("{language}", _language.name);
        return name;
    }

    WindowOptions _options;
    engine::testutil::TempDir _data;
    std::optional<GameClock::ScopedOverride> _clock;
    Language _language = kEnglish;
};

}  // namespace visual
