#pragma once
// The modifiers on both teams of a fight, for the fight scene and the fight simulation alike: one
// list per side in order of addition, their timers, the questions the rules ask and the bulk
// operations of card effects. Each addition, removal and showing is told to `emit` as a
// ModifierAdded, ModifierRemoved or ModifierShown event (the removed one kept alive through it).
#include <functional>
#include <vector>

#include "game/bugs/FightStats.h"
#include "game/fight/FightModifier.h"
#include "game/fight/sim/FightEvent.h"

class FightModifierLists {
public:
    using List = std::vector<FightModifierPtr>;
    using Emit = std::function<void(const FightEvent&)>;

    explicit FightModifierLists(Emit emit) : _emit(std::move(emit)) {}

    void Clear();
    const List& Side(bool isLeft) const { return isLeft ? _left : _right; }

    void Add(const FightModifierData& data, bool isLeft);
    // Every modifier (or buff) of the other side added to this one, from a snapshot of its list.
    void CopyModifiers(bool isLeft);
    void CopyBuffs(bool isLeft);
    void RemoveAll(bool isLeft);
    void RemoveBuffs(bool isLeft);
    void RemoveDebuffs(bool isLeft);
    void RemoveTemporary();
    void Recharge(bool isLeft);
    // The first modifier of that effect on the side is shown (it acted).
    void Show(EModifierEffect effect, bool isLeft);
    // The timers of the temporary modifiers run down; those run out are removed.
    void Tick(float dt);

    FightStats StatsLevels(bool isLeft) const;
    bool Has(EModifierEffect effect, bool isLeft) const;
    float KnockbackPower(bool isLeft) const;
    int CostChange(bool isLeft, bool isKnockback) const;
    int DebuffCount(bool isLeft) const;

private:
    List& Own(bool isLeft) { return isLeft ? _left : _right; }
    void RemoveWhere(bool isLeft, const std::function<bool(const FightModifier&)>& select);
    void Tell(FightEvent::Type type, bool isLeft, const FightModifierPtr& modifier) const;

    Emit _emit;
    List _left;
    List _right;
};
