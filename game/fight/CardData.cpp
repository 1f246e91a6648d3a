/*
 * Answers questions about one card instance, each with a fallback result when it has no
 * DataObject, and adds the cost modifiers that come through a shared hook.
 */
#include "game/fight/CardData.h"

#include <algorithm>

#include "game/fight/Bug.h"

namespace {
CardData::CostModifiers& CostModifiersHook() {
    // Built on first use, so a registration made during static initialisation in another file
    // finds it ready.
    static CardData::CostModifiers hook;
    return hook;
}
}  // namespace

void CardData::SetCostModifiers(CostModifiers costModifiers) { CostModifiersHook() = std::move(costModifiers); }

CardData::CardData(CardDataObjectPtr dataObject, ::Bug* bug) : DataObject(std::move(dataObject)), Bug(bug) {}

bool CardData::IsKnockback() const { return DataObject && DataObject->Category() == ECardCategory::Knockback; }

int CardData::GetEnergyCost(bool isPlayer) const {
    const int base = DataObject ? DataObject->BaseCost() : 0;
    const int modifiers = CostModifiersHook() ? CostModifiersHook()(isPlayer, IsKnockback()) : 0;
    // A base of 2 with modifiers of -3 gives 0, not -1.
    return std::max(0, base + modifiers);
}

std::string_view CardData::GetAnimationTrigger() const {
    return DataObject && DataObject->AnimationKey() == EAttackAnimation::Attack1 ? "Attack1" : "Attack2";
}

bool CardData::FirstEffectIs(ECardEffect effect) const {
    if (!DataObject) return false;
    const auto& effects = DataObject->EffectsDatas();
    return !effects.empty() && effects.front().Effect == effect;
}
