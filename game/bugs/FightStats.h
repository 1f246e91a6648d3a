#pragma once
// Strength, defence and energy of a bug, a team or a modifier.
// Sums and products stop at the ends of the 32-bit range instead of wrapping: stats come from
// tables and old saves too, and an absurd value must stay absurd, not turn negative.
#include <cmath>
#include <cstdint>
#include <limits>

struct FightStats {
    std::int32_t Strength = 0;
    std::int32_t Defense = 0;
    std::int32_t Energy = 0;

    friend FightStats operator+(const FightStats& a, const FightStats& b) {
        auto add = [](std::int32_t x, std::int32_t y) { return Saturate(static_cast<std::int64_t>(x) + y); };
        return {add(a.Strength, b.Strength), add(a.Defense, b.Defense), add(a.Energy, b.Energy)};
    }
    // Scaled in single precision, each component rounded to the nearest integer, ties to even.
    friend FightStats operator*(const FightStats& s, float factor) {
        auto scale = [factor](std::int32_t v) {
            const float product = std::nearbyint(static_cast<float>(v) * factor);
            if (std::isnan(product)) return std::int32_t{0};
            // 2^31 is exact in a float; every float below it converts without overflow.
            if (product >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
            if (product < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
            return static_cast<std::int32_t>(product);
        };
        return {scale(s.Strength), scale(s.Defense), scale(s.Energy)};
    }
    // Every component below 1 raised to 1.
    FightStats Clamped() const {
        return {Strength < 1 ? 1 : Strength, Defense < 1 ? 1 : Defense, Energy < 1 ? 1 : Energy};
    }
    friend bool operator==(const FightStats&, const FightStats&) = default;

private:
    static std::int32_t Saturate(std::int64_t v) {
        constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
        return static_cast<std::int32_t>(v < lo ? lo : v > hi ? hi : v);
    }
};
