#pragma once
// The generator one fight simulation owns: the game's own algorithm and mappings (xoshiro128**
// seeded through splitmix64, as engine::Random), held as a value so a fight draws from nothing
// but its seed.
#include <cstdint>

class FightRandom {
public:
    explicit FightRandom(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed) {
        std::uint64_t x = seed;
        const std::uint64_t a = SplitMix(x), b = SplitMix(x);
        _s[0] = static_cast<std::uint32_t>(a);
        _s[1] = static_cast<std::uint32_t>(a >> 32);
        _s[2] = static_cast<std::uint32_t>(b);
        _s[3] = static_cast<std::uint32_t>(b >> 32);
        if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0) _s[0] = 1;
    }
    // [minInclusive, maxExclusive); max <= min gives min.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        const std::uint64_t offset = (static_cast<std::uint64_t>(Next32()) * span) >> 32;
        return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(offset));
    }
    // [0, 1], both ends included.
    float Value() { return static_cast<float>(Next32() >> 8) / 16777215.0f; }
    // [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive) { return minInclusive + (maxInclusive - minInclusive) * Value(); }

private:
    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    std::uint32_t Next32() {
        const std::uint32_t result = Rotl(_s[1] * 5, 7) * 9;
        const std::uint32_t t = _s[1] << 9;
        _s[2] ^= _s[0];
        _s[3] ^= _s[1];
        _s[1] ^= _s[2];
        _s[0] ^= _s[3];
        _s[2] ^= t;
        _s[3] = Rotl(_s[3], 11);
        return result;
    }
    std::uint32_t _s[4] = {};
};
