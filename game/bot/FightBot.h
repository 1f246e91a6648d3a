#pragma once
// Plays the player's hand: after a short think it taps the affordable card of highest value,
// with a little randomness so repeated fights differ by seed. Used by --autoplay and the balance
// tool; it taps cards exactly as a player does.
#include <functional>
#include <span>

#include "engine/core/Component.h"
#include "game/fight/CardDataObject.h"

class FightSim;

class FightBot : public engine::Component {
public:
    float thinkTime = 0.6f;   // seconds between decisions
    float randomness = 0.5f;  // added to each card's value, uniformly from [0, randomness]

    // A card's worth to the bot, from its effects.
    static float CardValue(const CardDataObject& card);
    int CardsPlayed() const { return _played; }

    // One card of the hand as the bot sees it.
    struct HandCard {
        const CardDataObject* card = nullptr;  // null: an empty slot
        int cost = 0;
        bool playing = false;  // tapped already, its play under way
    };
    // The slot to tap: the affordable card of highest value plus `jitter()` (drawn once per
    // affordable card, in slot order); -1 for none.
    static int Choose(std::span<const HandCard> hand, int energy, const std::function<float()>& jitter);


protected:
    void Update() override;

private:
    float _timer = 0;
    int _played = 0;
};

// The same player for a fight simulation: called inside each step, it taps through the
// simulation and draws its randomness from the fight's own generator.
class FightSimBot {
public:
    float thinkTime = 0.6f;
    float randomness = 0.5f;

    void Decide(FightSim& sim, float dt);
    int CardsPlayed() const { return _played; }

private:
    float _timer = 0;
    int _played = 0;
};
