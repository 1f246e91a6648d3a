/*
 * Hands the book level to GachaManager and leaves common the rest: four other chances totalling
 * 0.4 give 0.6.
 */
#include "game/shop/BookChances.h"

#include "game/catching/GachaManager.h"

namespace BookChances {

std::map<EDestinationName, RarityChances> CalculateGachaChances(int bookLevel) {
    return GachaManager::CalculateGachaChances(bookLevel);
}

float CommonChance(const RarityChances& c) { return 1.0f - (c.Uncommon + c.Rare + c.Epic + c.Legendary); }

}  // namespace BookChances
