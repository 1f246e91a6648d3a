/*
 * Produces integers and floats from one process-wide 128-bit state that each draw advances. The
 * sequence therefore depends on the seed and on the number and order of earlier draws, whoever
 * made them.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
// xoshiro128** seeded through splitmix64: small, fast and the same everywhere.
struct RandomState {
    // Used until InitState is called. The state must not be all zero, or each draw would be 0.
    std::uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x01234567u};
};
RandomState& S() {
    static RandomState state;
    return state;
}
std::uint64_t SplitMix(std::uint64_t& x) {
    // Advances the caller's x, so successive calls give different words.
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must be 1 to 31, since shifting by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
std::uint32_t Next32() {
    auto& s = S().s;
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}
}  // namespace

void Random::InitState(std::uint64_t seed) {
    std::uint64_t x = seed;
    auto& s = S().s;
    const std::uint64_t a = SplitMix(x), b = SplitMix(x);
    s[0] = static_cast<std::uint32_t>(a);
    s[1] = static_cast<std::uint32_t>(a >> 32);
    s[2] = static_cast<std::uint32_t>(b);
    s[3] = static_cast<std::uint32_t>(b >> 32);
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

std::uint64_t Random::NextU64() {
    // Drawn in its own statement because the operands of | have no fixed evaluation order.
    const std::uint64_t hi = Next32();
    return (hi << 32) | Next32();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, because the full int range would overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift mapping of a 32-bit draw onto the span (span < 2^32).
    const std::uint64_t offset = (static_cast<std::uint64_t>(Next32()) * span) >> 32;
    // Range(10, 20) with a draw of 0x80000000 gives offset 5, so 15.
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(offset));
}

float Random::value() {
    // 24 bits over 2^24 - 1 steps: both 0 and 1 are reachable.
    return static_cast<float>(Next32() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
