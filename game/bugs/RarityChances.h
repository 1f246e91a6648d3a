#pragma once
// Probabilities (0 to 1) that one drawn bug has each rarity; the common share is the rest up to 1.
struct RarityChances {
    float Rare = 0;
    float Uncommon = 0;
    float Epic = 0;
    float Legendary = 0;

    friend bool operator==(const RarityChances&, const RarityChances&) = default;
};
