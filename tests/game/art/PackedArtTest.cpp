// The atlas the build packs is the one the drawing code paints, and the game loads it instead of
// painting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/resources/Resources.h"
#include "game/art/GameArt.h"

namespace {

TEST(PackedArtTest, ThePackedAtlasIsWhatTheDrawingCodePaintsAndTheGameLoadsIt) {
    engine::Resources::Reset();
    const std::optional<std::string> packed = engine::Resources::LoadText(GameArt::kPackedPath);
    ASSERT_TRUE(packed) << "the build packs " << GameArt::kPackedPath;
    const std::string painted = GameArt::PackedFile();
    ASSERT_EQ(packed->size(), painted.size());
    // Compared as a whole; a mismatch names the first differing byte rather than printing 8 MB.
    const auto diff = std::mismatch(packed->begin(), packed->end(), painted.begin());
    EXPECT_EQ(diff.first, packed->end()) << "first difference at byte " << (diff.first - packed->begin());

    const GameArt& art = GameArt::Get();
    EXPECT_TRUE(art.fromPack());
    const std::size_t header = painted.find('\n') + 1;
    ASSERT_EQ(art.atlas()->rgba.size(), painted.size() - header);
    EXPECT_EQ(std::memcmp(art.atlas()->rgba.data(), painted.data() + header, art.atlas()->rgba.size()), 0);
}

}  // namespace
