#pragma once
// The rarity chances of every destination for a book level, as the shop's book panel and the bug
// book show them: the very numbers the visit's draw uses (GachaManager).
#include <map>

#include "game/bugs/RarityChances.h"
#include "game/economy/EDestinationName.h"

namespace BookChances {

// Chances for every destination at `bookLevel`. Common is 1 minus the four others.
std::map<EDestinationName, RarityChances> CalculateGachaChances(int bookLevel);
float CommonChance(const RarityChances& chances);

}  // namespace BookChances
