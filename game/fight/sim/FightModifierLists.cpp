/*
 * Holds the modifiers of the two sides and answers the rules' questions by scanning one side's
 * list on demand, so no running totals need to be kept in step. Additions go through Add and
 * removals through RemoveWhere, which is where the listener gets told; Clear alone empties the
 * lists silently. Tick gathers the timers that have run out and hands them to the same removal
 * path.
 */
#include "game/fight/sim/FightModifierLists.h"

#include <algorithm>

void FightModifierLists::Clear() {
    _left.clear();
    _right.clear();
}

void FightModifierLists::Tell(FightEvent::Type type, bool isLeft, const FightModifierPtr& modifier) const {
    // The listener is optional: without one the lists work the same and nothing is told.
    if (!_emit) return;
    FightEvent e;
    e.type = type;
    e.isPlayer = isLeft;
    e.modifier = modifier;
    _emit(e);
}

void FightModifierLists::Add(const FightModifierData& data, bool isLeft) {
    auto modifier = std::make_shared<FightModifier>(data);
    // Listed and its timer started before the event goes out, so a listener that queries the lists
    // already finds it in effect.
    Own(isLeft).push_back(modifier);
    modifier->StartTimer();
    Tell(FightEvent::Type::ModifierAdded, isLeft, modifier);
}

void FightModifierLists::CopyModifiers(bool isLeft) {
    const List source = Side(!isLeft);
    // Just the data is carried over, so the copy starts a timer of its own instead of sharing the
    // original's remaining time.
    for (const FightModifierPtr& m : source) Add(m->Data, isLeft);
}

void FightModifierLists::CopyBuffs(bool isLeft) {
    const List source = Side(!isLeft);
    for (const FightModifierPtr& m : source)
        if (m->IsBuff()) Add(m->Data, isLeft);
}

void FightModifierLists::RemoveWhere(bool isLeft, const std::function<bool(const FightModifier&)>& select) {
    List& list = Own(isLeft);
    // Selecting comes before erasing, so the list does not change under the first loop. Each one
    // is then searched for again, since a listener told of an earlier removal may have altered the
    // list.
    List selected;
    for (const FightModifierPtr& m : list)
        if (select(*m)) selected.push_back(m);
    for (const FightModifierPtr& m : selected) {
        auto it = std::find(list.begin(), list.end(), m);
        if (it == list.end()) continue;
        list.erase(it);
        Tell(FightEvent::Type::ModifierRemoved, isLeft, m);
    }
}

void FightModifierLists::RemoveAll(bool isLeft) {
    RemoveWhere(isLeft, [](const FightModifier&) { return true; });
}
void FightModifierLists::RemoveBuffs(bool isLeft) {
    RemoveWhere(isLeft, [](const FightModifier& m) { return m.IsBuff(); });
}
void FightModifierLists::RemoveDebuffs(bool isLeft) {
    RemoveWhere(isLeft, [](const FightModifier& m) { return m.IsDebuff(); });
}
void FightModifierLists::RemoveTemporary() {
    const auto temporary = [](const FightModifier& m) { return !m.Data.IsPermanent; };
    RemoveWhere(true, temporary);
    RemoveWhere(false, temporary);
}

void FightModifierLists::Recharge(bool isLeft) {
    for (const FightModifierPtr& m : Side(isLeft))
        if (!m->Data.IsPermanent) m->StartTimer();
}

void FightModifierLists::Show(EModifierEffect effect, bool isLeft) {
    for (const FightModifierPtr& m : Side(isLeft)) {
        if (m->Data.Effect == effect) {
            Tell(FightEvent::Type::ModifierShown, isLeft, m);
            return;
        }
    }
}

void FightModifierLists::Tick(float dt) {
    for (bool isLeft : {true, false}) {
        // Collected here and removed after the loop, because erasing inside it would invalidate
        // the iteration.
        List run;
        for (const FightModifierPtr& m : Side(isLeft)) {
            if (m->Data.IsPermanent) continue;
            m->TickDown(dt);
            if (m->Timer() <= 0) run.push_back(m);
        }
        if (!run.empty())
            RemoveWhere(isLeft, [&run](const FightModifier& m) {
                // Compared by address, so another modifier with equal data but time left on its
                // timer stays.
                return std::any_of(run.begin(), run.end(), [&m](const FightModifierPtr& r) { return r.get() == &m; });
            });
    }
}

FightStats FightModifierLists::StatsLevels(bool isLeft) const {
    FightStats sum;
    for (const FightModifierPtr& m : Side(isLeft))
        if (m->Data.Effect == EModifierEffect::Stats) sum = sum + m->Data.Stats;
    return sum;
}

bool FightModifierLists::Has(EModifierEffect effect, bool isLeft) const {
    const List& list = Side(isLeft);
    return std::any_of(list.begin(), list.end(), [effect](const FightModifierPtr& m) { return m->Data.Effect == effect; });
}

float FightModifierLists::KnockbackPower(bool isLeft) const {
    float sum = 0;
    // These effects carry their number in the Strength field of Stats; it is not a strength level
    // here.
    for (const FightModifierPtr& m : Side(isLeft))
        if (m->Data.Effect == EModifierEffect::KnockbackPower) sum += static_cast<float>(m->Data.Stats.Strength);
    return sum;
}

int FightModifierLists::CostChange(bool isLeft, bool isKnockback) const {
    int sum = 0;
    for (const FightModifierPtr& m : Side(isLeft)) {
        if (m->Data.Effect == EModifierEffect::CostChange) sum += m->Data.Stats.Strength;
        // A knockback card takes both sums: with -1 of each effect it changes by -2, any other
        // card by -1. The result may be negative.
        if (isKnockback && m->Data.Effect == EModifierEffect::CostKnockbackChange) sum += m->Data.Stats.Strength;
    }
    return sum;
}

int FightModifierLists::DebuffCount(bool isLeft) const {
    const List& list = Side(isLeft);
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const FightModifierPtr& m) { return m->IsDebuff(); }));
}
