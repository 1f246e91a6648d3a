#pragma once
// What a fight simulation tells its presentation: one record per thing that happened in a step,
// in the order it happened. The simulation never looks at what is done with them.
#include <string_view>

#include "game/audio/ESoundName.h"
#include "game/fight/CardData.h"
#include "game/fight/EAttackFX.h"
#include "game/fight/FightModifier.h"

struct FightEvent {
    enum class Type {
        FightStarted,
        CardDrawn,          // player: `slot` got `card`
        CardPlayed,         // a tapped player card (`slot`) or the opponent's card: paid, its play begins
        CardResolved,       // its effects ran (player: the slot is then drawn again)
        HandDiscarded,      // the player's whole hand is gone (its cards being played with it)
        OpponentCardChosen, // the opponent commits to `card`
        OpponentCardShown,  // the committed card is put on the table
        EnergyChanged,      // `used`: points were spent (the player's display plays its use animation)
        EnergyNotEnough,    // a player card tapped without the energy to pay for it
        DeckCountChanged,
        PusherChanged,
        ModifierAdded,
        ModifierRemoved,
        ModifierShown,      // a modifier acted (a knockback it blocked)
        Hit,                // `isPlayer`'s team was knocked back by `strength` knockback units
        Shake,              // `strength`, `duration`
        Ouch,               // `isPlayer`'s side was hurt by a card
        BugAnimation,       // `isPlayer`'s bug `bug` plays `trigger`
        Effect,             // an effect `fx` on `isPlayer`'s bug `bug` (-1: on the side: buffs and debuffs on
                            // every bug of the team, wind and added cards on the side), `strength`
        Sound,
        FightEnded,         // `won`: the player won
    };

    Type type = Type::FightStarted;
    bool isPlayer = true;
    int slot = -1;
    int bug = -1;
    bool used = false;
    bool won = false;
    float strength = 0;
    float duration = 0;
    ESoundName sound = ESoundName::None;
    EAttackFX fx = EAttackFX::None;
    std::string_view trigger;
    engine::Ref<::Bug> figure;  // the scene's figure of `bug`, when a scene plays the fight
    CardDataPtr card;
    FightModifierPtr modifier;
};

std::string_view FightEventName(FightEvent::Type type);
