/*
 * Checks how the command line becomes options or an error, without starting the game. Accepted
 * lines are compared field by field, while refused ones run as a table of arguments and error
 * fragments through one parameterised test. ASSERT on ok() comes before the options are
 * dereferenced wherever a parse might have failed unexpectedly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/TestNames.h"

namespace {

CommandLineResult Parse(std::vector<std::string> args) { return CommandLine::Parse(args); }

TEST(CommandLine, NoArgumentsGiveDefaults) {
    auto r = Parse({});
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.options->headless);
    // The seed is an optional, so a seed that was not given stays distinct from --seed 0.
    EXPECT_FALSE(r.options->seed.has_value());
    // Zero means no limit was given; it cannot be typed, since the table below has --frames 0
    // refused.
    EXPECT_EQ(r.options->frames, 0);
    EXPECT_TRUE(r.options->lang.empty());
}

// Mixes both spellings, "--lang=zh" and "--seed N". The seed is the largest unsigned 64-bit
// number, which a signed or floating-point conversion on the way would spoil.
TEST(CommandLine, AcceptsEveryOption) {
    auto r = Parse({"--headless", "--data-dir", "/tmp/bs", "--seed", "18446744073709551615", "--lang=zh",
                    "--frames", "120", "--script", "run.script", "--screenshot", "out.png", "--autoplay",
                    "--check-data", "--assets=/opt/assets"});
    ASSERT_TRUE(r.ok()) << r.error;
    const auto& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/bs");
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.lang, "zh");
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.script, "run.script");
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_TRUE(o.autoplay);
    EXPECT_TRUE(o.checkData);
    EXPECT_EQ(o.assets, "/opt/assets");
}

TEST(CommandLine, HelpBothSpellings) {
    EXPECT_TRUE(Parse({"--help"}).options->help);
    EXPECT_TRUE(Parse({"-h"}).options->help);
    const std::string usage = CommandLine::Usage();
    // Looks for each option together with its value's placeholder, so the help must also show what
    // the option takes.
    for (const char* option : {"--headless", "--data-dir DIR", "--seed N", "--lang en|zh", "--frames N",
                               "--script FILE", "--screenshot OUT.png", "--autoplay", "--check-data",
                               "--assets DIR", "--screenshot-canvas", "--dev-ads", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// One row of the table below: the arguments and what their error must contain.
struct BadCase {
    std::vector<std::string> args;
    std::string message;  // a fragment of the error
};

class CommandLineErrors : public testing::TestWithParam<BadCase> {};

TEST_P(CommandLineErrors, NameTheProblem) {
    auto r = Parse(GetParam().args);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << r.error;
}

// The seed 18446744073709551616 is one past the largest accepted. A value may start with one dash,
// so "-1" reaches the number check, while "--headless" after --data-dir counts as a missing value.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrors,
    testing::Values(BadCase{{"--fullscreen"}, "unknown option '--fullscreen'"},
                    BadCase{{"extra"}, "unexpected argument 'extra'"},
                    BadCase{{"-x"}, "unknown option '-x'"},
                    BadCase{{"--seed"}, "--seed needs a value"},
                    BadCase{{"--seed", "abc"}, "--seed expects a non-negative whole number, got 'abc'"},
                    BadCase{{"--seed", "-1"}, "got '-1'"},
                    BadCase{{"--seed", "18446744073709551616"}, "--seed expects"},
                    BadCase{{"--seed", "12x"}, "got '12x'"},
                    BadCase{{"--frames", "0"}, "--frames expects a positive whole number"},
                    BadCase{{"--frames="}, "--frames expects"},
                    BadCase{{"--frames", "1.5"}, "got '1.5'"},
                    BadCase{{"--lang", "fr"}, "--lang expects en or zh, got 'fr'"},
                    BadCase{{"--data-dir", "--headless"}, "--data-dir needs a value (DIR)"},
                    BadCase{{"--data-dir="}, "--data-dir needs a non-empty value"},
                    BadCase{{"--script"}, "--script needs a value (FILE)"},
                    BadCase{{"--headless=yes"}, "--headless takes no value"},
                    BadCase{{"--seed", "1", "--seed", "2"}, "--seed is given more than once"}),
    [](const testing::TestParamInfo<BadCase>& info) {
        // Joins the arguments for a readable case name: row 4, "--seed abc", becomes 4_SeedAbc.
        // The index keeps rows apart whose words come out alike.
        std::string args;
        for (const auto& a : info.param.args) args += a + " ";
        return testnames::Words(args, info.index);
    });

}  // namespace

// The flags are set along with --screenshot because the canvas flag is refused without it when the
// program runs.
TEST(CommandLineFlags, ScreenshotCanvasAndDevAdsAreOffUnlessGiven) {
    const CommandLineResult plain = CommandLine::Parse(std::vector<std::string>{});
    ASSERT_TRUE(plain.ok());
    EXPECT_FALSE(plain.options->screenshotCanvas);
    EXPECT_FALSE(plain.options->devAds);
    const std::vector<std::string> args{"--screenshot", "a.png", "--screenshot-canvas", "--dev-ads"};
    const CommandLineResult set = CommandLine::Parse(args);
    ASSERT_TRUE(set.ok());
    EXPECT_TRUE(set.options->screenshotCanvas);
    EXPECT_TRUE(set.options->devAds);
}
