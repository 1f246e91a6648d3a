#pragma once
// What cards do, for callers of the fight scene: the scene's fight (FightSim) runs the rules
// (CardRules, as in every fight), and what it tells is presented at the end of each call.
// ApplyEffects runs a card's effects in order; ApplyAnimationsAndFX starts its attack pause and
// shows it (animation, shake, faces, effects, sounds). The state kept between plays belongs to
// the fight.
#include "game/bugs/BugData.h"
#include "game/fight/CardData.h"
#include "game/fight/sim/CardRules.h"

class CardEffects {
public:
    static void ApplyEffects(CardData& cardData, bool isPlayedByPlayer);
    static void ApplyAnimationsAndFX(CardData& cardData, bool isPlayedByPlayer);

    static float EffectStrength() { return Plays().effectStrength; }
    static const CardDataPtr& LastPlayerCard() { return Plays().lastPlayerCard; }
    static const CardDataPtr& LastOpponentCard() { return Plays().lastOpponentCard; }

    // A small bug is one whose size is below this.
    static constexpr float SMALL_BUG_SIZE = CardRules::kSmallBugSize;

private:
    static const CardRules::PlayState& Plays();
};
