#pragma once
// Plays the player's hand: after a short think it taps the affordable card of highest value,
// with a little randomness so repeated fights differ by seed. Used by --autoplay and the balance
// tool; it taps cards exactly as a player does.
#include "engine/core/Component.h"
#include "game/fight/CardDataObject.h"

class FightBot : public engine::Component {
public:
    float thinkTime = 0.6f;   // seconds between decisions
    float randomness = 0.5f;  // added to each card's value, uniformly from [0, randomness]

    // A card's worth to the bot, from its effects.
    static float CardValue(const CardDataObject& card);
    int CardsPlayed() const { return _played; }


protected:
    void Update() override;

private:
    float _timer = 0;
    int _played = 0;
};
