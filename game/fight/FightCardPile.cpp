/*
 * Keeps the pool and the draw pile as two lists of pointers to the same cards. Drawing and
 * removing shorten only the draw pile, so ResetDeck can refill it from the pool.
 */
#include "game/fight/FightCardPile.h"

#include <algorithm>


void FightCardPile::Clear() {
    _pool.clear();
    _deck.clear();
}

bool FightCardPile::Register(const CardDataObjectPtr& card, Bug* bug, bool addToDeck, int bugIndex) {
    if (!card) return false;
    auto data = std::make_shared<CardData>(card, bug);
    data->BugIndex = bugIndex;
    _pool.push_back(data);
    if (addToDeck) _deck.push_back(std::move(data));
    return true;
}

void FightCardPile::ResetDeck(const std::vector<CardDataPtr>& keptOut) {
    _deck = _pool;
    for (const CardDataPtr& kept : keptOut) RemoveFromDeck(kept);
}

CardDataPtr FightCardPile::DrawAt(std::size_t index, bool take) {
    if (index >= _deck.size()) return nullptr;
    CardDataPtr card = _deck[index];
    if (take) _deck.erase(_deck.begin() + static_cast<std::ptrdiff_t>(index));
    return card;
}

void FightCardPile::RemoveFromDeck(const CardDataPtr& card) {
    // Compares pointers, not contents, so a second copy of the same card stays in the pile.
    auto it = std::find(_deck.begin(), _deck.end(), card);
    if (it != _deck.end()) _deck.erase(it);
}
