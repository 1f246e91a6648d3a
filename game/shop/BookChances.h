#pragma once
// The rarity chances of every destination for a book level: the base weights of each place grow
// with the book, rarer bugs faster. The shop's book panel shows them for the current and the next
// level; the visit's draw uses the same numbers.
#include <map>

#include "game/bugs/RarityChances.h"
#include "game/economy/EDestinationName.h"

namespace BookChances {

// Chances for every destination at `bookLevel`. Common is 1 minus the four others.
std::map<EDestinationName, RarityChances> CalculateGachaChances(int bookLevel);
float CommonChance(const RarityChances& chances);

}  // namespace BookChances
