#pragma once
// The one uniform generator of the game. Its own algorithm and mappings, so a seed gives the
// same draws on every machine.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    // [minInclusive, maxExclusive); max <= min gives min.
    static int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1], both ends included.
    static float value();
    static std::uint64_t NextU64();
};

}  // namespace engine
