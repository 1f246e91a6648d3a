// Music streamed from its Ogg Vorbis bytes: what the stream reads at any frame, in any order,
// is what a straight read from the start gives; bytes that are no Vorbis file make no clip.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

using namespace engine;

namespace {

std::string Fixture() {
    std::ifstream in(std::string(BUGSUMMER_TEST_DIR) + "/engine/audio/fixtures/sweep.ogg", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(VorbisStreamTest, AnyOrderOfReadsGivesTheSamplesOfAStraightRead) {
    // 1.5 s of a stereo sweep at 22,050 Hz, the right channel higher than the left.
    const AudioClipRef clip = AudioClip::FromOggVorbis("sweep", Fixture());
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->streamed());
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_NEAR(clip->length(), 1.5f, 0.01f);
    EXPECT_TRUE(clip->data().empty()) << "the samples are not kept in memory";

    std::vector<float> straight;
    float loudest = 0;
    for (int f = 0; f < clip->samples(); ++f)
        for (int ch = 0; ch < 2; ++ch) {
            straight.push_back(clip->Sample(f, ch));
            loudest = std::max(loudest, std::abs(straight.back()));
        }
    EXPECT_GT(loudest, 0.2f) << "the sweep is heard";

    // Jumps back and forth across blocks, a loop's wrap from the end to the start, and
    // interleaved reads of two far-apart places (two voices of one clip).
    const AudioClip& c = *clip;
    const auto expect = [&](int frame) {
        for (int ch = 0; ch < 2; ++ch)
            ASSERT_EQ(c.Sample(frame, ch), straight[static_cast<std::size_t>(frame) * 2 + ch]) << frame;
    };
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anywhere(0, c.samples() - 1);
    for (int i = 0; i < 300; ++i) expect(anywhere(random));
    for (int i = 0; i < 64; ++i) {
        expect(c.samples() - 1 - i % 8);
        expect(i % 8);
        expect(c.samples() / 2 + i);
        expect(100 + i);
    }
    EXPECT_EQ(c.Sample(-1, 0), 0.0f);
    EXPECT_EQ(c.Sample(c.samples(), 1), 0.0f);
}

TEST(VorbisStreamTest, BytesThatAreNoVorbisFileMakeNoClip) {
    const std::string good = Fixture();
    ASSERT_GT(good.size(), 200u);
    for (const std::string& bad : {std::string(), std::string("OggS"), std::string(4096, '\x55'), good.substr(0, 60)})
        EXPECT_EQ(AudioClip::FromOggVorbis("bad", bad), nullptr) << bad.size() << " bytes";
}

}  // namespace
