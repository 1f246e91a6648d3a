#pragma once
// One card instance in a fight: the card, the fight bug that plays it, its play counter and the
// knockback strength its last play ended with. Each instance belongs to one side's card pool and
// is shared by the pool, the draw pile and the hand (compared by identity).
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
    // "Attack1" for Attack1 cards, "Attack2" for every other.
    std::string_view GetAnimationTrigger() const;
    bool IsKnockback() const;
    bool FirstEffectIs(ECardEffect effect) const;
};

using CardDataPtr = std::shared_ptr<CardData>;
