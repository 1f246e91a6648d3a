#include "game/shop/BookChances.h"

#include <array>
#include <cmath>

namespace BookChances {

namespace {

// Parts per 100,000: Common, Uncommon, Rare, Epic, Legendary.
struct BaseWeight {
    EDestinationName destination;
    std::array<int, 5> weights;
};
constexpr std::array<BaseWeight, 4> kBaseWeights = {{
    {EDestinationName::Farm, {80000, 20000, 0, 0, 0}},
    {EDestinationName::Lake, {70000, 20000, 10000, 0, 0}},
    {EDestinationName::Forest, {50000, 33000, 15000, 2000, 0}},
    {EDestinationName::Swamp, {40000, 36000, 20000, 3000, 1000}},
}};
constexpr std::array<float, 5> kRarityCoefficients = {0.0f, 0.02f, 0.025f, 0.04f, 0.05f};

}  // namespace

std::map<EDestinationName, RarityChances> CalculateGachaChances(int bookLevel) {
    std::map<EDestinationName, RarityChances> out;
    for (const BaseWeight& base : kBaseWeights) {
        std::array<float, 5> adjusted{};
        float sum = 0;
        for (std::size_t r = 0; r < 5; ++r) {
            const int w = base.weights[r];
            if (w < 1) continue;
            adjusted[r] = std::pow(1.0f + kRarityCoefficients[r], static_cast<float>(bookLevel - 1)) * static_cast<float>(w);
            sum += adjusted[r];
        }
        RarityChances chances;
        if (sum > 0 && std::isfinite(sum)) {
            chances.Uncommon = adjusted[1] / sum;
            chances.Rare = adjusted[2] / sum;
            chances.Epic = adjusted[3] / sum;
            chances.Legendary = adjusted[4] / sum;
        }
        out[base.destination] = chances;
    }
    return out;
}

float CommonChance(const RarityChances& c) { return 1.0f - (c.Uncommon + c.Rare + c.Epic + c.Legendary); }

}  // namespace BookChances
