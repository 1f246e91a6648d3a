// The glyph page records which block changed since the renderer last took it, so a new screen of
// Chinese sends a few glyphs' worth of texels rather than the whole page.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/render/text/GlyphAtlas.h"

using namespace engine;
using namespace engine::text;

namespace {

Bitmap Blank(int w, int h) {
    Bitmap b;
    b.width = w;
    b.height = h;
    b.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    return b;
}

// What the renderer keeps on the GPU: a copy it refreshes from the marked block when it can, and
// wholly otherwise. The atlas must mark every texel it writes for this copy to stay true.
struct Mirror {
    const Bitmap* source = nullptr;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 0;
    int fullUploads = 0, partialUploads = 0;

    void Take(const Bitmap& b) {
        if (source == &b && version == b.version) return;
        const auto changed = source == &b ? b.ChangedSince(version) : std::nullopt;
        if (changed) {
            for (int row = changed->y; row < changed->y + changed->height; ++row) {
                const std::size_t at = (static_cast<std::size_t>(row) * b.width + changed->x) * 4;
                std::memcpy(&pixels[at], &b.rgba[at], static_cast<std::size_t>(changed->width) * 4);
            }
            ++partialUploads;
        } else {
            pixels = b.rgba;
            ++fullUploads;
        }
        source = &b;
        version = b.version;
        b.ClearDirty();
    }
};

PixelRect TexelsOf(const AtlasGlyph& g, int size) {
    return {static_cast<int>(std::lround(g.uv.x * size)), static_cast<int>(std::lround(g.uv.y * size)),
            static_cast<int>(g.pixelSize.x), static_cast<int>(g.pixelSize.y)};
}

}  // namespace

TEST(BitmapDirty, MarksUnionUntilTakenAndFallBackWhenUnknown) {
    Bitmap b = Blank(64, 32);
    const std::uint64_t v0 = b.version;
    b.MarkDirty({4, 4, 8, 8});
    b.MarkDirty({20, 2, 4, 4});
    b.MarkDirty({});  // nothing: still bumps, adds no texels
    EXPECT_EQ(b.version, v0 + 3);
    EXPECT_EQ(b.ChangedSince(v0), (PixelRect{4, 2, 20, 10}));
    // A holder of any other version cannot patch from here.
    EXPECT_EQ(b.ChangedSince(v0 + 1), std::nullopt);

    b.ClearDirty();
    EXPECT_EQ(b.ChangedSince(b.version), std::nullopt);  // nothing changed since
    const std::uint64_t v1 = b.version;
    b.MarkDirty({60, 30, 10, 10});  // clipped to the picture
    EXPECT_EQ(b.ChangedSince(v1), (PixelRect{60, 30, 4, 2}));

    // A bump without a mark (a writer that does not know its block) means the whole picture.
    ++b.version;
    EXPECT_EQ(b.ChangedSince(v1), std::nullopt);
    const std::uint64_t v2 = b.version;
    b.MarkDirty({0, 0, 2, 2});
    EXPECT_EQ(b.ChangedSince(v1), std::nullopt);  // the unmarked change is still missing there
    EXPECT_EQ(b.ChangedSince(v2), (PixelRect{0, 0, 2, 2}));
}

TEST(GlyphAtlasDirty, NewGlyphsMarkJustTheirTexelsAndTakingClears) {
    const auto font = Font::Default();
    if (!font->hasOutlines()) GTEST_SKIP() << "font file not installed";
    GlyphAtlas atlas(font);
    const Bitmap& page = *atlas.texture();
    const int size = page.width;
    Mirror gpu;
    gpu.Take(page);
    EXPECT_EQ(gpu.fullUploads, 1);

    const std::vector<std::uint8_t> before = page.rgba;
    PixelRect expected;
    for (char32_t cp : std::u32string(U"夏日虫虫Bug")) expected = expected.Union(TexelsOf(atlas.Get(cp, 32), size));
    ASSERT_EQ(atlas.texture().get(), &page);  // no growth at this size
    const auto dirty = page.ChangedSince(gpu.version);
    ASSERT_TRUE(dirty.has_value());
    EXPECT_EQ(*dirty, expected);
    EXPECT_LT(dirty->width * dirty->height, size * size / 16);  // a strip, not the page
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool inside = x >= dirty->x && x < dirty->x + dirty->width && y >= dirty->y &&
                                y < dirty->y + dirty->height;
            const std::size_t i = (static_cast<std::size_t>(y) * size + x) * 4;
            if (!inside) {
                ASSERT_EQ(std::memcmp(&before[i], &page.rgba[i], 4), 0) << x << "," << y;
            }
        }
    }

    gpu.Take(page);
    EXPECT_EQ(gpu.partialUploads, 1);
    EXPECT_EQ(page.ChangedSince(gpu.version), std::nullopt);
    // Cached glyphs change nothing; the next new one marks only itself.
    atlas.Get(U'虫', 32);
    EXPECT_EQ(page.version, gpu.version);
    const PixelRect next = TexelsOf(atlas.Get(U'子', 32), size);
    EXPECT_EQ(page.ChangedSince(gpu.version), next);
}

TEST(GlyphAtlasDirty, MirrorPatchedFromMarksMatchesThePageThroughGrowth) {
    const auto font = Font::Default();
    if (!font->hasOutlines()) GTEST_SKIP() << "font file not installed";
    GlyphAtlas atlas(font);
    Mirror gpu;
    gpu.Take(*atlas.texture());
    // A frame shows a handful of new characters; across frames the page fills and doubles.
    for (char32_t cp = 0x4E00; cp < 0x4E00 + 400; cp += 8) {
        for (char32_t k = 0; k < 8; ++k) atlas.Get(cp + k, 40);
        gpu.Take(*atlas.texture());
        ASSERT_EQ(gpu.pixels, atlas.texture()->rgba) << "after U+" << std::hex << static_cast<unsigned>(cp);
    }
    EXPECT_GT(atlas.texture()->width, GlyphAtlas::kStartSize);
    // A grown page is a new picture and goes whole once; the frames between only patch.
    EXPECT_GE(gpu.fullUploads, 2);
    EXPECT_GT(gpu.partialUploads, 40);
}
