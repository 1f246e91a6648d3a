/*
 * Checks how script text becomes either a list of commands or a list of errors. A bad line does
 * not stop the parser, so one pass reports them all in line order. Such an error starts with the
 * script's name and a line number counted from 1. LoadScript reports an unreadable file through
 * the same kind of result.
 */
#include <gtest/gtest.h>

#include "engine/platform/headless/Script.h"

namespace {

using engine::ParseScript;
using engine::ScriptOp;

TEST(ScriptParse, ReadsEveryCommand) {
    // Mixes both kinds of line ending and puts spaces around the click line; neither may end up in
    // an argument.
    auto r = ParseScript(
        "# a comment\r\n"
        "\n"
        "frames 10\r\n"
        "wait 1.5\n"
        "  click Canvas/Panel/ButtonGo  \n"
        "key escape\n"
        "expect-scene Menu - Main\n"
        "expect-log \" padded \"\n"
        "dump Canvas\n"
        "quit\n",
        "run.script");
    // The text after << is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(r.ok()) << r.errors.front();
    const auto& c = r.script->commands;
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].op, ScriptOp::Frames);
    EXPECT_EQ(c[0].count, 10);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_DOUBLE_EQ(c[1].seconds, 1.5);
    EXPECT_EQ(c[2].text, "Canvas/Panel/ButtonGo");
    // The script says "escape" in lower case, and it still finds Key::Escape.
    EXPECT_EQ(c[3].key, engine::Key::Escape);
    EXPECT_EQ(c[4].text, "Menu - Main");
    // Quotes keep the outer spaces that are trimmed from a bare argument.
    EXPECT_EQ(c[5].text, " padded ");
    EXPECT_EQ(c[6].op, ScriptOp::Dump);
    EXPECT_EQ(c[7].op, ScriptOp::Quit);
    EXPECT_EQ(c[7].line, 10);
}

TEST(ScriptParse, CountsAndTimesHaveAStatedLimit) {
    auto r = ParseScript(
        "frames 10000000\nwait 172800\nwait-log 0.5 x\n"
        "frames 10000001\nframes 9223372036854775807\nwait 1e300\nwait 172800.5\nwait inf\nwait-log 1e9 x\n",
        "limits.script");
    ASSERT_FALSE(r.ok());
    ASSERT_EQ(r.errors.size(), 6u);
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
    EXPECT_EQ(r.errors[0].rfind("limits.script:4: frames expects a whole number of frames from 0 to 10000000", 0), 0u);
    EXPECT_EQ(r.errors[1].rfind("limits.script:5: frames expects", 0), 0u);
    EXPECT_EQ(r.errors[2], "limits.script:6: wait expects seconds from 0 to 172800, got '1e300'");
    EXPECT_EQ(r.errors[5].rfind("limits.script:9: wait-log expects seconds from 0 to 172800", 0), 0u);
}

TEST(ScriptParse, ErrorsQuoteAShortEscapedExcerpt) {
    // Every command that quotes its bad argument (the focus one once quoted it whole and raw).
    for (const char* command : {"key", "focus", "frames", "wait"}) {
        // The length 3 is passed because the literal holds a zero byte, which would otherwise end
        // the string after its first character.
        const std::string line = command + std::string(" ") + std::string("\x01\x00\xff", 3) + std::string(100000, 'Q');
        auto r = ParseScript(line, "x.script");
        ASSERT_EQ(r.errors.size(), 1u) << command;
        EXPECT_LT(r.errors[0].size(), 200u) << command;
        EXPECT_NE(r.errors[0].find("'\\x01\\x00\\xFFQQQ"), std::string::npos) << r.errors[0];
        EXPECT_NE(r.errors[0].find("QQ...'"), std::string::npos) << r.errors[0];
    }
}

TEST(ScriptParse, EveryBadLineIsNamed) {
    auto r = ParseScript(
        "frames ten\n"      // 1
        "jump 3\n"          // 2
        "wait -1\n"         // 3
        "frames 5\n"        // 4: fine
        "key Hyperspace\n"  // 5
        "click\n"           // 6
        "quit now\n"        // 7
        "wait\n"            // 8
        "expect-scene\n"    // 9
        "focus away\n",     // 10
        "bad.script");
    ASSERT_FALSE(r.ok());
    const std::vector<std::string> expected{
        "bad.script:1: frames expects a whole number of frames from 0 to 10000000, got 'ten'",
        "bad.script:2: unknown command 'jump'",
        "bad.script:3: wait expects seconds from 0 to 172800, got '-1'",
        "bad.script:5: unknown key 'Hyperspace' (keys are named like Space, Escape, A, F1)",
        "bad.script:6: click needs an argument",
        "bad.script:7: quit takes no argument",
        "bad.script:8: wait expects seconds from 0 to 172800, got ''",
        "bad.script:9: expect-scene needs an argument",
        "bad.script:10: focus expects on or off, got 'away'",
    };
    EXPECT_EQ(r.errors, expected);
}

TEST(ScriptParse, MissingFileIsAnError) {
    auto r = engine::LoadScript("/nonexistent/dir/run.script");
    ASSERT_FALSE(r.ok());
    // No line was read, so the message carries the path without a line number.
    EXPECT_EQ(r.errors.front(), "/nonexistent/dir/run.script: cannot read the script file");
}

}  // namespace
