/*
 * Parses marked-up strings into runs of evenly styled text and checks each run's text, colour and
 * boldness. Tags that do not form a valid pair must survive as visible text, which StripRichText
 * is used to confirm.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const RichTextStyle kBase{Color::White(), false, false, 0};

// Brackets each run so that a wrong split shows up, even one that leaves the overall text
// unchanged.
std::string Joined(const std::vector<TextRun>& runs) {
    std::string s;
    for (const auto& r : runs) s += "[" + r.text + "]";
    return s;
}

TEST(RichText, ColourTagsByHexAndName) {
    auto runs = ParseRichText("<color=#00FFFF>服务器未开启</color>", kBase);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "服务器未开启");
    EXPECT_EQ(runs[0].color, (Color{0, 1, 1, 1}));

    runs = ParseRichText("a <color=red>b</color> c", kBase);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(Joined(runs), "[a ][b][ c]");
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[2].color, Color::White());

    // Eight digits carry alpha last: hex 80 is 128, or about 0.502.
    runs = ParseRichText("<color=#FF000080>x</color>", kBase);
    EXPECT_NEAR(runs[0].color.a, 128.0f / 255.0f, 1e-6);
}

TEST(RichText, NestedBoldAndColour) {
    const auto runs = ParseRichText("<b>A<color=#00FF00>B</color></b>C", kBase);
    // B takes its colour from the inner tag and its boldness from the outer one. C is back to the
    // base style.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].color, (Color{0, 1, 0, 1}));
    EXPECT_FALSE(runs[2].bold);
    EXPECT_EQ(runs[2].text, "C");
}

// Tags that are not markup stay in the text exactly as written.
TEST(RichText, MalformedTagsShowAsText) {
    struct Case {
        const char* in;
        const char* visible;
    };
    const Case cases[] = {
        {"<b>unclosed", "<b>unclosed"},
        {"stray</b>", "stray</b>"},
        {"<color=notacolour>x</color>", "<color=notacolour>x</color>"},
        {"<color=#12345>x</color>", "<color=#12345>x</color>"},
        {"<color>x</color>", "<color>x</color>"},
        {"a < b > c", "a < b > c"},
        {"<u>x</u>", "<u>x</u>"},
        {"1 <2", "1 <2"},
        {"<b><i>x</b></i>", "<i>x</i>"},  // the crossed <i> pair is not markup; <b> is
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StripRichText(c.in), c.visible) << c.in;

    const auto runs = ParseRichText("<b>x</b><b>y", kBase);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].bold);
    // The unclosed tag joins the text after it in one plain run.
    EXPECT_EQ(runs[1].text, "<b>y");
    EXPECT_FALSE(runs[1].bold);
}

TEST(RichText, BaseStyleAndEmptyTags) {
    const RichTextStyle bold{Color::Black(), true, false, 0};
    const auto runs = ParseRichText("<color=white></color>x", bold);
    // The empty colour pair yields no run and leaves no trace on x, which keeps the base's black
    // and bold.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[0].color, Color::Black());
    EXPECT_TRUE(ParseRichText("", kBase).empty());
}

}  // namespace
}  // namespace engine
