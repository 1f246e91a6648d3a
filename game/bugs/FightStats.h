#pragma once
// Strength, defence and energy of a bug, a team or a modifier.
#include <cmath>
#include <cstdint>

struct FightStats {
    std::int32_t Strength = 0;
    std::int32_t Defense = 0;
    std::int32_t Energy = 0;

    friend FightStats operator+(const FightStats& a, const FightStats& b) {
        return {a.Strength + b.Strength, a.Defense + b.Defense, a.Energy + b.Energy};
    }
    // Scaled in single precision, each component rounded to the nearest integer, ties to even.
    friend FightStats operator*(const FightStats& s, float factor) {
        auto scale = [factor](std::int32_t v) {
            float product = static_cast<float>(v) * factor;
            return static_cast<std::int32_t>(std::nearbyint(product));
        };
        return {scale(s.Strength), scale(s.Defense), scale(s.Energy)};
    }
    // Every component below 1 raised to 1.
    FightStats Clamped() const {
        return {Strength < 1 ? 1 : Strength, Defense < 1 ? 1 : Defense, Energy < 1 ? 1 : Energy};
    }
    friend bool operator==(const FightStats&, const FightStats&) = default;
};
