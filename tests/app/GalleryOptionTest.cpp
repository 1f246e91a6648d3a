// --gallery: the program opens the gallery at once, without the boot, and the widgets there answer
// clicks like anywhere else in the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "tests/app/AppFixture.h"
#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"

namespace {

namespace fs = std::filesystem;

class GalleryOptionTest : public apptest::AppRun {
protected:
    std::string Script(const std::string& text) { return WriteFile("gallery.script", text); }
};

TEST_F(GalleryOptionTest, OpensTheGalleryWithoutTheBootAndItsWidgetsWork) {
    engine::LogCapture log;
    // The dump comes after the click, so its JSON holds the state the click left behind. The
    // script has to end with quit because this run is given no --frames limit.
    const std::string script = Script(
        "frames 1\n"
        "expect-scene Gallery\n"
        "click ColumnEnglish/Toggle\n"
        "dump ColumnEnglish/Toggle\n"
        "quit\n");
    ASSERT_EQ(Main({"--headless", "--gallery", "--seed", "3", "--data-dir", (dir / "data").string(), "--script", script}),
              App::kOk)
        << err.str();
    // The check box started on; one click turned it off.
    const nlohmann::json dump = nlohmann::json::parse(out.str(), nullptr, false);
    // The parse above is told not to throw. Malformed output gives a discarded value, which is not
    // an array, so it fails here with the raw text shown.
    ASSERT_TRUE(dump.is_array() && !dump.empty()) << out.str();
    const nlohmann::json* toggle = nullptr;
    // The components are searched by type, so their order on the object does not matter. The
    // pointer refers into dump and is valid only as long as dump is.
    for (const auto& component : dump[0]["components"])
        if (component.value("type", "") == "Toggle") toggle = &component;
    ASSERT_NE(toggle, nullptr) << out.str();
    EXPECT_EQ((*toggle)["state"]["isOn"], false);
    // The loading scene never ran: no language set-up, no tables read.
    EXPECT_FALSE(log.Contains("本地加载完成"));
    // One error-level line anywhere in the run fails the test, even though the exit code was fine.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(GalleryOptionTest, IsAFlagThatTheBotCannotShare) {
    const std::string flag = "--gallery";
    // The span only views the string, so flag has to be a named variable that outlives the call.
    const auto parsed = CommandLine::Parse(std::span(&flag, 1));
    ASSERT_TRUE(parsed.ok());
    EXPECT_TRUE(parsed.options->gallery);
    EXPECT_FALSE(CommandLine::Parse(std::vector<std::string>{"--gallery=yes"}).ok());
    EXPECT_NE(CommandLine::Usage().find("--gallery"), std::string::npos);

    EXPECT_EQ(Main({"--headless", "--gallery", "--autoplay", "--data-dir", (dir / "data").string()}), App::kUsage);
    EXPECT_NE(err.str().find("--gallery and --autoplay cannot be used together"), std::string::npos) << err.str();
    // SetUp creates dir but not the "data" folder inside it, so finding that folder would mean the
    // run had made it.
    EXPECT_FALSE(fs::exists(dir / "data"));  // refused before anything was written
}

}  // namespace

namespace {

// --species-gallery: the gallery's page of every species, each cell with its two looks.
TEST_F(GalleryOptionTest, SpeciesPageShowsEverySpeciesInBothLooks) {
    const std::string script = Script(
        "frames 1\n"
        "expect-scene Gallery\n"
        "dump SpeciesWall\n"
        "quit\n");
    ASSERT_EQ(Main({"--headless", "--species-gallery", "--seed", "3", "--data-dir", (dir / "data").string(), "--script", script}),
              App::kOk)
        << err.str();
    const auto dump = nlohmann::json::parse(out.str());
    int cells = 0, shiny = 0;
    for (const auto& node : dump) {
        const std::string path = node["path"];
        if (path.ends_with("/Normal")) ++cells;
        if (path.ends_with("/Shiny")) ++shiny;
    }
    EXPECT_EQ(cells, 47);
    EXPECT_EQ(shiny, 47);
    // The next plain --gallery shows the widgets again.
    ASSERT_EQ(Main({"--headless", "--gallery", "--seed", "3", "--data-dir", (dir / "data").string(), "--script",
                    Script("frames 1\ndump ColumnEnglish/Toggle\nquit\n")}),
              App::kOk)
        << err.str();
}

}  // namespace
