#pragma once
// One number per rarity, for one bug level (level-up costs, sell prices).
#include "game/bugs/EBugRarity.h"

struct RarityInt {
    int level = 0;
    int common = 0;
    int uncommon = 0;
    int rare = 0;
    int epic = 0;
    int legendary = 0;

    int GetByRarity(EBugRarity rarity) const {
        switch (rarity) {
            case EBugRarity::Common: return common;
            case EBugRarity::Uncommon: return uncommon;
            case EBugRarity::Rare: return rare;
            case EBugRarity::Epic: return epic;
            default: return legendary;
        }
    }
};
