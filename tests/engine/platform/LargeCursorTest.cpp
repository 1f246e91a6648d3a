// The big cursor's picture: an opaque arrow whose tip is the hot spot, white inside a dark
// outline, clear around it; the browser's SVG draws the same outline.
#include <gtest/gtest.h>

#include "engine/platform/LargeCursor.h"

namespace {

std::uint32_t At(const std::vector<std::uint32_t>& pixels, int x, int y) {
    return pixels[static_cast<std::size_t>(y * engine::kLargeCursorSize + x)];
}

TEST(LargeCursorTest, TheArrowIsWhiteInsideADarkOutlineWithItsTipAtTheHotSpot) {
    const std::vector<std::uint32_t> pixels = engine::LargeCursorPixels();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(engine::kLargeCursorSize * engine::kLargeCursorSize));
    EXPECT_EQ(At(pixels, engine::kLargeCursorHotX, engine::kLargeCursorHotY) >> 24, 0xFFu) << "the tip is drawn";
    EXPECT_EQ(At(pixels, 8, 20), 0xFFFFFFFFu) << "the body is white";
    EXPECT_EQ(At(pixels, 3, 20) & 0x00FFFFFFu, 0x001E1A16u) << "the left edge is dark";
    EXPECT_EQ(At(pixels, 40, 5), 0u) << "right of the arrow is clear";
    EXPECT_EQ(At(pixels, 5, 46), 0u) << "below the arrow is clear";
    int body = 0;
    for (std::uint32_t p : pixels) body += p == 0xFFFFFFFFu;
    EXPECT_GT(body, 300) << "about twice the usual arrow";

    const std::string svg = engine::LargeCursorSvg();
    EXPECT_NE(svg.find("width='48' height='48'"), std::string::npos);
    EXPECT_NE(svg.find("d='M3 3 L3 39"), std::string::npos) << svg;
}

}  // namespace
