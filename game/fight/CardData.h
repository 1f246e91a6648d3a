#pragma once
// One card instance in a fight: the card, the fight bug that plays it, its play counter and the
// knockback strength its last play ended with. Each instance belongs to one side's card pool and
// is shared by the pool, the draw pile and the hand (compared by identity).
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/fight/CardDataObject.h"

class Bug;

class CardData {
public:
    CardData() = default;
    CardData(CardDataObjectPtr dataObject, Bug* bug);

    CardDataObjectPtr DataObject;
    engine::Ref<::Bug> Bug;
    // The playing bug's place in its team, for a fight run without a scene (-1: none).
    int BugIndex = -1;
    int IntVariable = 0;
    float EffectStrength = 0;

    // BaseCost + the side's cost modifiers (knockback cards also pay the knockback surcharge),
    // never below 0. Computed afresh every time.
    int GetEnergyCost(bool isPlayer) const;
    // Where the side's cost modifiers come from: the fight's modifier lists, handed over by
    // FightModifiersManager.cpp, so that a card (which the simulation uses) does not name the
    // fight's managers. Wiring: it survives engine resets.
    using CostModifiers = std::function<int(bool isPlayer, bool isKnockback)>;
    static void SetCostModifiers(CostModifiers costModifiers);
    // "Attack1" for Attack1 cards, "Attack2" for every other.
    std::string_view GetAnimationTrigger() const;
    bool IsKnockback() const;
    bool FirstEffectIs(ECardEffect effect) const;
};

using CardDataPtr = std::shared_ptr<CardData>;
