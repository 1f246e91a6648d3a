// The atlases the build packs are the ones the drawing code paints, and the game loads them
// instead of painting; a packed file from another layout is painted over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Compression.h"
#include "engine/resources/MemorySource.h"
#include "engine/resources/Resources.h"
#include "game/art/ArtAtlas.h"
#include "game/art/CaptureArt.h"
#include "game/art/GameArt.h"
#include "game/art/Painter.h"
#include "game/fight/FightArt.h"
#include "game/map/MapArt.h"

namespace {

struct Packed {
    const char* path;
    std::function<std::string()> paint;
    std::function<bool()> loadedFromPack;
    std::function<const engine::Bitmap&()> pixels;
};

TEST(PackedArtTest, EveryPackedAtlasIsWhatTheDrawingCodePaintsAndTheGameLoadsIt) {
    engine::Resources::Reset();
    const Packed atlases[] = {
        {"art/atlas.bin", GameArt::PackedFile, [] { return GameArt::Get().fromPack(); },
         []() -> const engine::Bitmap& { return *GameArt::Get().atlas(); }},
        {"art/map.bin", MapArt::PackedFile, [] { return MapArt::Get().fromPack(); },
         []() -> const engine::Bitmap& { return *MapArt::Get().atlas(); }},
        {"art/capture.bin", CaptureArt::PackedFile, [] { return CaptureArt::Get().fromPack(); },
         []() -> const engine::Bitmap& { return *CaptureArt::Get().atlas(); }},
        {"art/fight.bin", FightArt::PackedFile, [] { return FightArt::Get().fromPack(); },
         []() -> const engine::Bitmap& { return *FightArt::Get().atlas(); }},
    };
    for (const Packed& atlas : atlases) {
        SCOPED_TRACE(atlas.path);
        const std::optional<std::string> packed = engine::Resources::LoadText(atlas.path);
        ASSERT_TRUE(packed) << "the build packs " << atlas.path;
        const std::string painted = atlas.paint();
        ASSERT_EQ(packed->size(), painted.size());
        // Compared as a whole; a mismatch names the first differing byte rather than printing megabytes.
        const auto diff = std::mismatch(packed->begin(), packed->end(), painted.begin());
        EXPECT_EQ(diff.first, packed->end()) << "first difference at byte " << (diff.first - packed->begin());

        EXPECT_TRUE(atlas.loadedFromPack());
        const engine::Bitmap& pixels = atlas.pixels();
        const std::size_t header = painted.find('\n') + 1;
        // Shipped compressed: a small fraction of the pixels' size.
        EXPECT_EQ(painted.compare(0, 15, "BugSummerArt2z "), 0);
        EXPECT_LT(painted.size(), pixels.rgba.size() / 10);
        std::vector<std::uint8_t> unpacked(pixels.rgba.size());
        ASSERT_TRUE(engine::Compression::UnpackInto(std::string_view(painted).substr(header), unpacked.data(), unpacked.size()));
        EXPECT_EQ(std::memcmp(pixels.rgba.data(), unpacked.data(), pixels.rgba.size()), 0);
        // A window's renderer may keep the pixels on the GPU only: they read back from the pack.
        std::vector<std::uint8_t> again(pixels.rgba.size());
        ASSERT_TRUE(pixels.reload);
        ASSERT_TRUE(pixels.reload(again));
        EXPECT_EQ(again, unpacked);
    }
}

// An atlas whose drawing changed since the build packed it (another picture here) paints itself.
TEST(PackedArtTest, APackedFileOfAnotherLayoutIsPaintedOver) {
    engine::Resources::Reset();
    engine::LogCapture log;
    const auto red = [](Painter& p) { p.Clear(engine::Color::FromHex("#FF0000")); };
    ArtAtlas changed("map", 1024, 1024, ArtAtlas::Source::Pack);
    changed.Add("NotOnTheMap", 16, 16, {}, red);
    EXPECT_FALSE(changed.Finish());
    EXPECT_TRUE(log.Contains("the packed map atlas is from another layout"));

    ArtAtlas painted("map", 1024, 1024, ArtAtlas::Source::Paint);
    engine::SpriteRef sprite = painted.Add("NotOnTheMap", 16, 16, {}, red);
    EXPECT_TRUE(painted.Finish());
    EXPECT_FALSE(painted.fromPack());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(painted.bitmap()->rgba[0], 0xFF);  // the picture's first pixel, painted red
}

// A damaged or cut packed file paints the atlas rather than showing garbage; a raw file of the
// earlier form (pixels after the header, uncompressed) still loads.
TEST(PackedArtTest, DamagedPackedFilesArePaintedOverAndRawFilesStillLoad) {
    const auto red = [](Painter& p) { p.Clear(engine::Color::FromHex("#FF0000")); };
    ArtAtlas source("test", 64, 64, ArtAtlas::Source::Paint);
    source.Add("Red", 16, 16, {}, red);
    ASSERT_TRUE(source.Finish());
    const std::string good = source.PackedFile();
    const std::size_t header = good.find('\n') + 1;
    std::string raw = "BugSummerArt1 " + good.substr(15, header - 15);
    raw.append(reinterpret_cast<const char*>(source.bitmap()->rgba.data()), source.bitmap()->rgba.size());

    struct Case {
        const char* what;
        std::string file;
        bool loads;
    };
    std::string flipped = good;
    flipped[header + (good.size() - header) / 2] ^= 0x5A;
    const Case cases[] = {
        {"compressed", good, true},
        {"raw", raw, true},
        {"cut short", good.substr(0, header + (good.size() - header) / 2), false},
        {"header only", good.substr(0, header), false},
        {"a byte changed", flipped, false},
    };
    for (const Case& c : cases) {
        auto files = std::make_unique<engine::MemorySource>();
        files->Add("art/test.bin", c.file);
        engine::Resources::SetSource(std::move(files));
        ArtAtlas loaded("test", 64, 64, ArtAtlas::Source::Pack);
        loaded.Add("Red", 16, 16, {}, red);
        EXPECT_EQ(loaded.Finish(), c.loads) << c.what;
        if (c.loads) {
            EXPECT_EQ(loaded.bitmap()->rgba, source.bitmap()->rgba) << c.what;
        }
    }
    engine::Resources::Reset();
}

// The renderer draws quads that read only white texels as their colour alone: the atlas notes
// its pictures that are white all over, and the largest white block in those with a white middle.
TEST(PackedArtTest, TheAtlasNotesItsPlainWhitePicturesAndMiddles) {
    ArtAtlas atlas("test", 256, 256, ArtAtlas::Source::Paint);
    const engine::Color white = engine::Color::White();
    const engine::SpriteRef swatch = atlas.Add("Swatch", 8, 8, {}, [&](Painter& p) { p.Clear(white); });
    const engine::SpriteRef disc = atlas.Add("Disc", 64, 64, {}, [&](Painter& p) { p.Circle(32, 32, 30, white); });
    const engine::SpriteRef red = atlas.Add("Red", 16, 16, {}, [](Painter& p) { p.Clear(engine::Color::FromHex("#FF0000")); });
    ASSERT_TRUE(swatch && disc && red);
    ASSERT_TRUE(atlas.Finish());
    const engine::Bitmap& bitmap = *atlas.bitmap();
    const auto within = [](const engine::PixelRect& block, const engine::Rect& r) {
        return block.x >= r.x && block.y >= r.y && block.x + block.width <= r.x + r.width && block.y + block.height <= r.y + r.height;
    };
    int inSwatch = 0, inDisc = 0, inRed = 0;
    for (const engine::PixelRect& block : bitmap.plain) {
        for (int y = block.y; y < block.y + block.height; ++y)
            for (int x = block.x; x < block.x + block.width; ++x)
                for (int k = 0; k < 4; ++k)
                    ASSERT_EQ(bitmap.rgba[(static_cast<std::size_t>(y) * bitmap.width + x) * 4 + k], 255) << x << "," << y;
        if (within(block, swatch->rect)) {
            ++inSwatch;
            EXPECT_EQ(block, (engine::PixelRect{static_cast<int>(swatch->rect.x), static_cast<int>(swatch->rect.y), 8, 8}));
        }
        if (within(block, disc->rect)) {
            ++inDisc;
            EXPECT_GE(block.width * block.height, 36 * 36) << "most of the disc's square inside it";
        }
        if (within(block, red->rect)) ++inRed;
    }
    EXPECT_EQ(inSwatch, 1);
    EXPECT_EQ(inDisc, 1);
    EXPECT_EQ(inRed, 0);
}

}  // namespace
