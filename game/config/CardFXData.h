#pragma once
// One presentation effect of a card (table "卡片特效表").
#include "game/fight/EAttackFX.h"

struct CardFXData {
    EAttackFX AttackFX = EAttackFX::None;
    bool IsOnOpponent = false;
};
