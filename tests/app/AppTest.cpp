#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/App.h"
#include "game/boot/GameConfig.h"
#include "tests/app/AppFixture.h"
#include "app/PlatformChoice.h"
#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/DataDirLock.h"
#include "engine/storage/Prefs.h"
#include "game/localization/LocalInit.h"

namespace {

namespace fs = std::filesystem;

class AppTest : public apptest::AppRun {};

TEST_F(AppTest, BadCommandLineExitsWithTwoAndSaysWhy) {
    EXPECT_EQ(Main({"--bogus"}), App::kUsage);
    EXPECT_EQ(err.str(), "bugsummer: unknown option '--bogus'\nTry 'bugsummer --help' for the options.\n");
    EXPECT_EQ(Main({"--frames", "many"}), App::kUsage);
    EXPECT_NE(err.str().find("--frames expects a positive whole number, got 'many'"), std::string::npos);
}

TEST_F(AppTest, HelpPrintsUsage) {
    EXPECT_EQ(Main({"--help"}), App::kOk);
    // Searching backwards from position 0 can only match at the very start, so this is a
    // starts-with check.
    EXPECT_EQ(out.str().rfind("Usage: bugsummer", 0), 0u);
    EXPECT_TRUE(err.str().empty());
}

// The build's one version, on the command line and (through GameConfig) on the main menu.
TEST_F(AppTest, VersionPrintsTheBuildsVersion) {
    EXPECT_EQ(Main({"--version"}), App::kOk);
    EXPECT_EQ(out.str(), std::string("bugsummer ") + BUGSUMMER_VERSION + "\n");
    EXPECT_FALSE(std::string(BUGSUMMER_VERSION).empty());
    EXPECT_EQ(GameConfig::version, BUGSUMMER_VERSION);
    EXPECT_TRUE(err.str().empty());
}

TEST_F(AppTest, BadScriptIsRejectedBeforeTheGameStarts) {
    engine::LogCapture log;
    const std::string script = WriteFile("bad.script", "frames 1\nfly away\n");
    EXPECT_EQ(Main({"--headless", "--script", script}), App::kUsage);
    EXPECT_EQ(err.str(), script + ":2: unknown command 'fly'\n");
    EXPECT_FALSE(log.Contains("Random seed"));  // nothing ran

    EXPECT_EQ(Main({"--headless", "--script", (dir / "missing.script").string()}), App::kUsage);
    EXPECT_NE(err.str().find("cannot read the script file"), std::string::npos);
    // A directory is no empty script: a mistyped path must not pass.
    EXPECT_EQ(Main({"--headless", "--script", dir.string()}), App::kUsage);
    EXPECT_NE(err.str().find("the script is not a regular file"), std::string::npos);
    // A huge bad line is quoted short and printable.
    const std::string huge = WriteFile("huge.script", "click " + std::string(1 << 20, 'x') + "\nfly" +
                                                          std::string(1 << 20, '\0') + "\n");
    EXPECT_EQ(Main({"--headless", "--script", huge}), App::kUsage);
    EXPECT_LT(err.str().size(), 400u);
    EXPECT_NE(err.str().find("unknown command 'fly\\x00\\x00"), std::string::npos) << err.str();
}

TEST_F(AppTest, ADataDirectoryThatCannotBeWrittenEndsAHeadlessRun) {
    const std::string file = WriteFile("plain.txt", "x");
    engine::LogCapture log;
    EXPECT_EQ(Main({"--headless", "--frames", "5", "--data-dir", file + "/saves"}), App::kFailed);
    EXPECT_NE(err.str().find("cannot be written, so nothing would be saved"), std::string::npos) << err.str();
    EXPECT_TRUE(log.Contains("The data directory cannot be written"));
}

TEST_F(AppTest, PathsThatCannotWorkAreRejected) {
    const std::string file = WriteFile("plain.txt", "x");
    EXPECT_EQ(Main({"--headless", "--assets", (dir / "nope").string()}), App::kUsage);
    EXPECT_NE(err.str().find("is not a directory"), std::string::npos);
    // An ordinary file is passed here, so the path exists but cannot serve as a folder.
    EXPECT_EQ(Main({"--headless", "--data-dir", file}), App::kUsage);
    EXPECT_NE(err.str().find("--data-dir: '" + file + "' is not a directory"), std::string::npos);
}

TEST_F(AppTest, HeadlessRunBootsAndStopsAtTheFrameLimit) {
    engine::LogCapture log;
    EXPECT_EQ(Main({"--headless", "--frames", "60", "--seed", "7", "--data-dir", (dir / "data").string()}),
              App::kOk)
        << err.str();
    EXPECT_TRUE(log.Contains("Random seed: 7"));
}

TEST_F(AppTest, FailedExpectationExitsWithOneNamingTheLine) {
    const std::string script = WriteFile("fail.script", "# boots, then looks for a scene that is not there\nexpect-scene Nowhere\n");
    EXPECT_EQ(Main({"--headless", "--seed", "1", "--data-dir", (dir / "data").string(), "--script", script}),
              App::kFailed);
    EXPECT_NE(err.str().find(script + ":2: expected scene 'Nowhere'"), std::string::npos) << err.str();
}

TEST_F(AppTest, PlatformChoiceFallsBackToHeadless) {
    std::ostringstream notes;
    // Asking for headless outright must leave no note; only the fallback below explains itself.
    EXPECT_TRUE(ChoosePlatform(true, notes)->headless());
    EXPECT_TRUE(notes.str().empty());
    auto fallback = ChoosePlatform(false, notes);  // the tests link no window
    EXPECT_TRUE(fallback->headless());
    EXPECT_NE(notes.str().find("running headless"), std::string::npos);
}

TEST_F(AppTest, LangOptionChoosesTheLanguageForTheRunOnly) {
    // Running both languages means at least one run must differ from whatever language was active
    // before.
    for (const auto& [lang, chinese] : {std::pair{"zh", true}, std::pair{"en", false}}) {
        EXPECT_EQ(Main({"--headless", "--frames", "5", "--lang", lang, "--data-dir", (dir / "data").string()}),
                  App::kOk);
        EXPECT_EQ(LocalInit::IsChinese(), chinese) << lang;
    }
    LocalInit::OverrideLanguageForRun("");
    // A missing key shows that the option did not store its choice in the preferences.
    EXPECT_FALSE(engine::Prefs::HasKey("LanguageName"));
}

}  // namespace

namespace {

// Wanting a window and getting none (these tests link no window) runs a bounded headless game
// that says so, rather than an unseen game that runs until killed.
TEST_F(AppTest, AWindowRunWithoutADisplayRunsABoundedHeadlessGameAndSaysSo) {
    EXPECT_EQ(Main({"--seed", "2", "--data-dir", (dir / "data").string()}), App::kOk);
    EXPECT_NE(err.str().find("running headless"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("running " + std::to_string(App::kFallbackFrames) + " frames headless, then stopping"),
              std::string::npos)
        << err.str();
    // Asked for a length, it runs that long without the note.
    EXPECT_EQ(Main({"--seed", "2", "--frames", "3", "--data-dir", (dir / "data").string()}), App::kOk);
    EXPECT_EQ(err.str().find("then stopping"), std::string::npos) << err.str();
}

TEST_F(AppTest, ScreenshotCanvasNeedsAScreenshot) {
    EXPECT_EQ(Main({"--headless", "--screenshot-canvas"}), App::kUsage);
    EXPECT_NE(err.str().find("--screenshot-canvas needs --screenshot OUT.png"), std::string::npos) << err.str();
}

}  // namespace

namespace {

// Two copies of the game on one data directory would each write over the other's progress.
TEST_F(AppTest, ASecondCopyOnTheSameSavesIsRefused) {
    const fs::path data = dir / "data";
    engine::DataDirLock first;
    std::string why;
    ASSERT_EQ(first.Acquire(data, why), engine::DataDirLock::Result::Held);
    engine::LogCapture log;
    EXPECT_EQ(Main({"--headless", "--frames", "5", "--data-dir", data.string()}), App::kUsage);
    EXPECT_NE(err.str().find("are in use by another copy of the game"), std::string::npos) << err.str();
    EXPECT_FALSE(log.Contains("Random seed"));  // nothing ran
    EXPECT_FALSE(fs::exists(data / "Release202500701_mainsavedata"));

    // Another directory is free; and once the first copy ends, this one runs.
    EXPECT_EQ(Main({"--headless", "--frames", "5", "--data-dir", (dir / "other").string()}), App::kOk) << err.str();
    first.Release();
    EXPECT_EQ(Main({"--headless", "--frames", "5", "--data-dir", data.string()}), App::kOk) << err.str();
    // The run let go of its lock when it ended.
    EXPECT_EQ(first.Acquire(data, why), engine::DataDirLock::Result::Held);
}

}  // namespace

namespace {

// Script and command-line mistakes are caught before the game starts, and quoted short.
TEST_F(AppTest, ScriptAndCommandLineMistakesAreCaughtEarlyAndQuotedShort) {
    const std::string unclosed = WriteFile("unclosed.script", "frames 1\nclick \"abc\nwait-log 5 \"Fight\n");
    EXPECT_EQ(Main({"--headless", "--script", unclosed}), App::kUsage);
    EXPECT_NE(err.str().find(unclosed + ":2: click: the quote of '\"abc' is not closed"), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find(unclosed + ":3: wait-log: the quote of '\"Fight' is not closed"), std::string::npos)
        << err.str();

    // A 5 MB object name passes the check (any text may name an object) and fails when it runs:
    // the message quotes a short excerpt of it.
    const std::string huge = WriteFile("huge-click.script", "click " + std::string(5 << 20, 'x') + "\n");
    EXPECT_EQ(Main({"--headless", "--data-dir", (dir / "data").string(), "--script", huge}), App::kFailed);
    EXPECT_NE(err.str().find("no object 'xxx"), std::string::npos) << err.str().substr(0, 300);
    EXPECT_LT(err.str().size(), 400u);

    // An assets folder without the tables would leave the game on its loading screen.
    fs::create_directories(dir / "empty-assets");
    EXPECT_EQ(Main({"--headless", "--frames", "5", "--assets", (dir / "empty-assets").string()}), App::kUsage);
    EXPECT_NE(err.str().find("holds no game tables"), std::string::npos) << err.str();
}

}  // namespace
