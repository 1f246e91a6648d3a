// Text layout with fixed metrics (Latin half an em, CJK one em, lines one em high) so positions
// can be checked exactly, plus a few checks against the shipped font.
#include <gtest/gtest.h>

#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/Utf8.h"

using namespace engine;
using namespace engine::text;

namespace {

TextSettings Box(float width, float height, TextAnchor anchor = TextAnchor::UpperLeft) {
    TextSettings s;
    s.fontSize = 10;
    s.extent = {width, height};
    s.alignment = anchor;
    return s;
}

std::vector<std::string> Lines(const TextLayoutResult& r) {
    std::vector<std::string> out;
    for (int i = 0; i < r.lineCount(); ++i) out.push_back(r.LineText(i));
    return out;
}

struct WrapCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

}  // namespace

TEST(TextLayout, WrapsEnglishAtSpacesChineseAtCharacters) {
    const auto font = Font::Fallback();
    const std::vector<WrapCase> cases = {
        {"hello world foo", 60, {"hello world ", "foo"}},        // the space hangs at the line end
        {"hello world foo", 200, {"hello world foo"}},
        {"abcdefghij", 20, {"abcd", "efgh", "ij"}},              // a word wider than the line is cut
        {"我们一起去抓虫子吧", 35, {"我们一", "起去抓", "虫子吧"}},
        {"你好，世界", 20, {"你", "好，", "世界"}},                 // "，" never starts a line
        {"Catch 虫子", 35, {"Catch ", "虫子"}},
        {"Hello世界", 30, {"Hello", "世界"}},                      // Latin then CJK may break between
        {"等待10 秒钟", 40, {"等待", "10 秒钟"}},                   // a number keeps its unit
        {"等待10秒钟", 35, {"等待", "10秒钟"}},
        {"等10个", 20, {"等", "10个"}},
        {"one\ntwo", 200, {"one", "two"}},
        {"end\n", 200, {"end", ""}},
    };
    for (const WrapCase& c : cases) {
        const TextLayoutResult r = LayoutText(*font, c.text, Box(c.width, 100));
        EXPECT_EQ(Lines(r), c.lines) << c.text << " in " << c.width;
    }
}

TEST(TextLayout, NoWrapKeepsOneLinePerParagraph) {
    TextSettings s = Box(20, 100);
    s.wrap = false;
    const TextLayoutResult r = LayoutText(*Font::Fallback(), "hello world\n虫子", s);
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"hello world", "虫子"}));
    EXPECT_FLOAT_EQ(r.preferredWidth, 55);
}

TEST(TextLayout, AlignsLinesHorizontallyAndVertically) {
    const auto font = Font::Fallback();
    // "hello world " is 55 wide (its trailing space does not count), "foo" 15; lines are 10 high.
    struct Case {
        TextAnchor anchor;
        float firstX, secondX, firstBaseline;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0, 100 - 8},
        {TextAnchor::UpperCenter, 2.5f, 22.5f, 100 - 8},
        {TextAnchor::MiddleRight, 5, 45, 60 - 8},
        {TextAnchor::LowerCenter, 2.5f, 22.5f, 20 - 8},
    };
    for (const Case& c : cases) {
        const TextLayoutResult r = LayoutText(*font, "hello world foo", Box(60, 100, c.anchor));
        ASSERT_EQ(r.lineCount(), 2);
        EXPECT_FLOAT_EQ(r.lines[0].width, 55);
        EXPECT_FLOAT_EQ(r.lines[0].x, c.firstX) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(r.lines[1].x, c.secondX) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(r.lines[0].baseline, c.firstBaseline) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(r.lines[1].baseline, c.firstBaseline - 10);
        // Glyph pens follow their line.
        EXPECT_FLOAT_EQ(r.glyphs[static_cast<std::size_t>(r.lines[1].firstGlyph)].pen.x, c.secondX);
    }
}

TEST(TextLayout, TruncateDropsLinesThatDoNotFit) {
    TextSettings s = Box(20, 25);
    s.truncate = true;
    const TextLayoutResult r = LayoutText(*Font::Fallback(), "abcdefghijkl", s);
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"abcd", "efgh"}));
    EXPECT_EQ(r.glyphs.size(), 8u);
    EXPECT_FLOAT_EQ(r.preferredHeight, 30);  // the full text's height, for layout
}

TEST(TextLayout, BestFitShrinksToTheLargestSizeThatFits) {
    TextSettings s = Box(100, 20);
    s.bestFit = true;
    s.minSize = 4;
    s.maxSize = 40;
    // 20 half-em characters: at size 10 they make one line 10 high; any larger size needs two
    // lines, at least 22 high.
    const TextLayoutResult r = LayoutText(*Font::Fallback(), std::string(20, 'x'), s);
    EXPECT_FLOAT_EQ(r.fontSize, 10);
    EXPECT_EQ(r.lineCount(), 1);
}

TEST(TextLayout, RichRunsKeepTheirStyleAndBoldIsWider) {
    std::vector<TextRun> runs(2);
    runs[0].text = "ab";
    runs[1].text = "cd";
    runs[1].bold = true;
    runs[1].color = Color(1, 0, 0, 1);
    const TextLayoutResult r = LayoutText(*Font::Fallback(), runs, Box(200, 100));
    ASSERT_EQ(r.glyphs.size(), 4u);
    EXPECT_EQ(r.glyphs[1].run, 0);
    EXPECT_EQ(r.glyphs[2].run, 1);
    EXPECT_FLOAT_EQ(r.glyphs[3].pen.x, 10 + 5 + BoldOffset(10));
}

TEST(TextLayout, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("a\xff" "b"), (std::u32string{U'a', 0xFFFD, U'b'}));
    EXPECT_EQ(DecodeUtf8("\xe8\x99"), (std::u32string{0xFFFD, 0xFFFD}));  // cut short
    EXPECT_EQ(DecodeUtf8("\xc0\xaf"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong "/"
    EXPECT_EQ(DecodeUtf8("虫"), std::u32string{U'虫'});
    const TextLayoutResult r = LayoutText(*Font::Fallback(), "\xff\xfe", Box(100, 100));
    EXPECT_EQ(r.glyphs.size(), 2u);
}

TEST(TextLayout, ShippedFontCoversEnglishAndChinese) {
    const auto font = Font::Default();
    if (!font->hasOutlines()) GTEST_SKIP() << "font file not installed";
    EXPECT_TRUE(font->HasGlyph(U'B'));
    EXPECT_TRUE(font->HasGlyph(U'虫'));
    EXPECT_GT(font->Advance(U'虫', 20), font->Advance(U'i', 20));
    EXPECT_NEAR(font->Advance(U'虫', 20), 20, 2);  // ideographs are about an em wide
    const TextLayoutResult r = LayoutText(*font, "Bug Summer 夏日虫虫", Box(2000, 100));
    EXPECT_EQ(r.lineCount(), 1);

    GlyphAtlas atlas(font);
    const AtlasGlyph g = atlas.Get(U'虫', 32);
    EXPECT_FALSE(g.empty);
    EXPECT_GT(g.pixelSize.x, 10);
    EXPECT_TRUE(atlas.Get(U' ', 32).empty);
    // Asking again takes the cached glyph and leaves the texture alone.
    const auto version = atlas.texture()->version;
    atlas.Get(U'虫', 32);
    EXPECT_EQ(atlas.texture()->version, version);
}

TEST(TextLayout, AtlasGrowsWhenFullAndKeepsGlyphsUsable) {
    const auto font = Font::Default();
    if (!font->hasOutlines()) GTEST_SKIP() << "font file not installed";
    GlyphAtlas atlas(font);
    const std::uint64_t generation = atlas.generation();
    for (char32_t cp = 0x4E00; cp < 0x4E00 + 400; ++cp) atlas.Get(cp, 40);
    EXPECT_GT(atlas.texture()->width, GlyphAtlas::kStartSize);
    EXPECT_GT(atlas.generation(), generation);
    const AtlasGlyph g = atlas.Get(0x4E00, 40);
    EXPECT_LE(g.uv.x + g.uv.width, 1.0f);
    EXPECT_LE(g.uv.y + g.uv.height, 1.0f);
}
