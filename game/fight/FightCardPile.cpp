#include "game/fight/FightCardPile.h"

#include <algorithm>

#include "engine/core/Random.h"

void FightCardPile::Clear() {
    _pool.clear();
    _deck.clear();
}

bool FightCardPile::Register(const CardDataObjectPtr& card, Bug* bug, bool addToDeck) {
    if (!card) return false;
    auto data = std::make_shared<CardData>(card, bug);
    _pool.push_back(data);
    if (addToDeck) _deck.push_back(std::move(data));
    return true;
}

void FightCardPile::ResetDeck(const std::vector<CardDataPtr>& keptOut) {
    _deck = _pool;
    for (const CardDataPtr& kept : keptOut) RemoveFromDeck(kept);
}

CardDataPtr FightCardPile::DrawRandom(bool take) {
    if (_deck.empty()) return nullptr;
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_deck.size())));
    CardDataPtr card = _deck[index];
    if (take) _deck.erase(_deck.begin() + static_cast<std::ptrdiff_t>(index));
    return card;
}

void FightCardPile::RemoveFromDeck(const CardDataPtr& card) {
    auto it = std::find(_deck.begin(), _deck.end(), card);
    if (it != _deck.end()) _deck.erase(it);
}

bool FightEnergyMeter::Tick(float dt, EnergyTime energyTime) {
    _timer -= dt;
    if (_timer >= 0) return false;
    _points += 1;
    _timer += energyTime();
    return true;
}
