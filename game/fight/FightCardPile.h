#pragma once
// What both sides of a fight keep of their cards and energy, written once for the player's hand
// and the opponent's single card:
// - the pile: the pool (the team's cards, then cards added during the fight) and the draw pile;
// - the energy meter: the points that pay for cards and the timer that adds one point every
//   energy time (recomputed each time it is needed, so energy modifiers act at the next point).
#include <vector>

#include "game/fight/CardData.h"

class FightCardPile {
public:
    void Clear();
    // Adds a card of `bug` (the team's `bugIndex`-th) to the pool and, when `addToDeck`, to the
    // draw pile. False (and nothing added) for an absent card.
    bool Register(const CardDataObjectPtr& card, Bug* bug, bool addToDeck, int bugIndex = -1);
    // The draw pile becomes the whole pool, less the cards in `keptOut` (those in the hand).
    void ResetDeck(const std::vector<CardDataPtr>& keptOut = {});
    // The draw pile's card at `index` (drawn uniformly in [0, deck size) by the fight's
    // generator); `take` also removes it. None for an index past the pile.
    CardDataPtr DrawAt(std::size_t index, bool take);
    void RemoveFromDeck(const CardDataPtr& card);

    const std::vector<CardDataPtr>& Pool() const { return _pool; }
    const std::vector<CardDataPtr>& Deck() const { return _deck; }

private:
    std::vector<CardDataPtr> _pool;
    std::vector<CardDataPtr> _deck;
};

class FightEnergyMeter {
public:
    void Clear() { _points = 0; }
    // `energyTime` is called for the seconds one point takes, each time they are needed.
    template <class EnergyTime>
    void ResetTimer(EnergyTime&& energyTime) {
        _timer = energyTime();
    }
    // One frame: true when the timer ran out and a point was gained.
    template <class EnergyTime>
    bool Tick(float dt, EnergyTime&& energyTime) {
        _timer -= dt;
        if (_timer >= 0) return false;
        _points += 1;
        _timer += energyTime();
        return true;
    }
    void Use(int amount) { _points -= amount; }
    void Add(int amount) { _points += amount; }

    int Points() const { return _points; }
    float Timer() const { return _timer; }

private:
    int _points = 0;
    float _timer = 0;
};
