#pragma once
// What cards do in the fight scene. ApplyEffects runs a card's effects in order; ApplyAnimationsAndFX
// starts its attack pause and tells its show (animation, shake, faces, effects, sounds). The rules
// are CardRules, shared with the fight simulation; here they act on the fight managers, and the
// show comes out as FightEvents, queued and handed to FightPresenter at the end of each call. The
// state kept between plays lives for one fight and is cleared at fight scene start.
#include <vector>

#include "game/bugs/BugData.h"
#include "game/fight/CardData.h"
#include "game/fight/sim/CardRules.h"

class CardEffects {
public:
    static void Initialize();
    static void ApplyEffects(CardData& cardData, bool isPlayedByPlayer);
    static void ApplyAnimationsAndFX(CardData& cardData, bool isPlayedByPlayer);

    static float EffectStrength() { return S().play.effectStrength; }
    static const CardDataPtr& LastPlayerCard() { return S().play.lastPlayerCard; }
    static const CardDataPtr& LastOpponentCard() { return S().play.lastOpponentCard; }

    // A small bug is one whose size is below this.
    static constexpr float SMALL_BUG_SIZE = CardRules::kSmallBugSize;

private:
    struct State {
        CardRules::PlayState play;
        std::vector<FightEvent> events;  // the show not yet presented
    };
    static State& S();
    static void Present();
};
