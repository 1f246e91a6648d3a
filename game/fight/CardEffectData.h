#pragma once
// One effect of a card, in the card's order.
#include "game/fight/ECardEffect.h"
#include "game/fight/FightModifierData.h"

struct CardEffectData {
    ECardEffect Effect = ECardEffect::None;
    bool IsOnOpponent = false;  // modifier and energy effects: apply to the other side
    FightModifierData Modifier;
    float FloatParam1 = 0;
    float FloatParam2 = 0;
};
