/*
 * Checks rounding, hex colours and interpolation against fixed values, then the shared random
 * generator for repeatability and range. The generator keeps its state between calls, so the
 * repeat check seeds it again before the second run.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(MathTest, RoundToEvenAndColorsFromHex) {
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}};
    for (auto [v, expected] : cases) EXPECT_EQ(Mathf::RoundToEven(v), expected) << v;
    // A single-precision product, as stat scaling computes it: 1.1f * 5 is 5.5 in float.
    EXPECT_EQ(Mathf::RoundToEven(1.1f * 5.0f), 6);
    // Six digits leave alpha at 1, while eight take it from the last pair: 80 hex is 128, so
    // 128/255. Malformed text yields white.
    const Color c = Color::FromHex("#00FFFF");
    EXPECT_EQ(c, (Color{0, 1, 1, 1}));
    EXPECT_FLOAT_EQ(Color::FromHex("FF000080").a, 128.0f / 255.0f);
    EXPECT_EQ(Color::FromHex("#12"), Color::White());
    EXPECT_EQ(Color::FromHex("#GG0000"), Color::White());
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
}

TEST(RandomTest, SeededDrawsRepeatAndStayInRange) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 10));
    Random::InitState(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 10), first[static_cast<std::size_t>(i)]);

    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        sawMin |= v == -3;
        sawMaxMinusOne |= v == 2;
        const float f = Random::value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    // The lower bound can be drawn and the upper cannot, so 2 is the largest int from Range(-3,
    // 3).
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}
