#pragma once
// One modifier a card effect puts on a team: what it does, by how much, and for how long.
#include <string>

#include "engine/render/Sprite.h"
#include "game/bugs/FightStats.h"
#include "game/fight/EModifierEffect.h"

struct FightModifierData {
    EModifierEffect Effect = EModifierEffect::None;
    FightStats Stats;
    engine::SpriteRef Icon;  // looked up by iconName when first shown, if empty
    bool IsPermanent = false;
    float Duration = 0;      // seconds
    std::string iconName;    // empty: none
};
