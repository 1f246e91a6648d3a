#include "game/fight/FightModifiersManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/achievements/AchievementsManager.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightUIManager.h"

namespace {
using List = FightModifiersManager::List;

struct State {
    List leftTeamModifiers;
    List rightTeamModifiers;
    List killList;  // the modifiers whose time ran out in this frame's tick
};

State& S() {
    static State state;
    return state;
}

const engine::ResetHandler kReset([] { FightModifiersManager::ResetStatics(); });
}  // namespace

void FightModifiersManager::Initialize() {
    S().leftTeamModifiers.clear();
    S().rightTeamModifiers.clear();
    S().killList.clear();
    S().killList.reserve(16);
}

void FightModifiersManager::ResetStatics() { Initialize(); }

int FightModifiersManager::PlayerModifierCount() { return static_cast<int>(S().leftTeamModifiers.size()); }
const List& FightModifiersManager::Modifiers(bool isLeftTeam) { return Side(isLeftTeam); }
List& FightModifiersManager::Side(bool isLeftTeam) {
    return isLeftTeam ? S().leftTeamModifiers : S().rightTeamModifiers;
}

void FightModifiersManager::AddModifier(const FightModifierData& modifierData, bool isLeftTeam) {
    auto modifier = std::make_shared<FightModifier>(modifierData);
    Side(isLeftTeam).push_back(modifier);
    modifier->StartTimer();
    FightUIManager::OnAddModifier(*modifier, isLeftTeam);
    if (isLeftTeam) AchievementsManager::CheckFightModifiers(PlayerModifierCount());
}

void FightModifiersManager::CopyModifiers(bool isPlayer) {
    // A snapshot: copying onto a side never reads the list it writes to.
    const List source = Side(!isPlayer);
    for (const FightModifierPtr& m : source) AddModifier(m->Data, isPlayer);
}

void FightModifiersManager::CopyBuffs(bool isPlayer) {
    const List source = Side(!isPlayer);
    for (const FightModifierPtr& m : source)
        if (m->IsBuff()) AddModifier(m->Data, isPlayer);
}

void FightModifiersManager::Remove(List& list, const FightModifierPtr& modifier) {
    auto it = std::find(list.begin(), list.end(), modifier);
    if (it == list.end()) return;
    const FightModifierPtr keep = *it;  // stays alive through the notification
    list.erase(it);
    FightUIManager::OnRemoveModifier(*keep);
}

void FightModifiersManager::RemoveWhere(bool isLeftTeam, const std::function<bool(const FightModifier&)>& select) {
    List& list = Side(isLeftTeam);
    const List selected = [&] {
        List out;
        for (const FightModifierPtr& m : list)
            if (select(*m)) out.push_back(m);
        return out;
    }();
    for (const FightModifierPtr& m : selected) Remove(list, m);
}

void FightModifiersManager::RemoveAllModifiers(bool isPlayer) {
    RemoveWhere(isPlayer, [](const FightModifier&) { return true; });
}
void FightModifiersManager::RemoveBuffs(bool isPlayer) {
    RemoveWhere(isPlayer, [](const FightModifier& m) { return m.IsBuff(); });
}
void FightModifiersManager::RemoveDebuffs(bool isPlayer) {
    RemoveWhere(isPlayer, [](const FightModifier& m) { return m.IsDebuff(); });
}
void FightModifiersManager::RemoveTempModifiers() {
    const auto temporary = [](const FightModifier& m) { return !m.Data.IsPermanent; };
    RemoveWhere(true, temporary);
    RemoveWhere(false, temporary);
}

void FightModifiersManager::RechargeModifiers(bool isPlayer) {
    for (const FightModifierPtr& m : Side(isPlayer))
        if (!m->Data.IsPermanent) m->StartTimer();
}

FightStats FightModifiersManager::GetStatsModifiers(bool isLeftTeam) {
    FightStats sum;
    for (const FightModifierPtr& m : Side(isLeftTeam))
        if (m->Data.Effect == EModifierEffect::Stats) sum = sum + m->Data.Stats;
    return sum;
}

bool FightModifiersManager::HasModifier(EModifierEffect effect, bool isLeftTeam) {
    const List& list = Side(isLeftTeam);
    return std::any_of(list.begin(), list.end(), [effect](const FightModifierPtr& m) { return m->Data.Effect == effect; });
}

float FightModifiersManager::GetKnockbackModifiers(bool isLeftTeam) {
    float sum = 0;
    for (const FightModifierPtr& m : Side(isLeftTeam))
        if (m->Data.Effect == EModifierEffect::KnockbackPower) sum += static_cast<float>(m->Data.Stats.Strength);
    return sum;
}

int FightModifiersManager::GetCostModifiers(bool isLeftTeam, bool isKnockback) {
    int sum = 0;
    for (const FightModifierPtr& m : Side(isLeftTeam)) {
        if (m->Data.Effect == EModifierEffect::CostChange) sum += m->Data.Stats.Strength;
        if (isKnockback && m->Data.Effect == EModifierEffect::CostKnockbackChange) sum += m->Data.Stats.Strength;
    }
    return sum;
}

int FightModifiersManager::GetDebuffCount(bool isLeftTeam) {
    const List& list = Side(isLeftTeam);
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const FightModifierPtr& m) { return m->IsDebuff(); }));
}

void FightModifiersManager::ShowModifier(EModifierEffect effect, bool isLeftTeam) {
    for (const FightModifierPtr& m : Side(isLeftTeam)) {
        if (m->Data.Effect == effect) {
            FightUIManager::ShowModifier(*m);
            return;
        }
    }
}

void FightModifiersManager::TickSide(List& list, float dt) {
    List& killList = S().killList;
    killList.clear();
    for (const FightModifierPtr& m : list) {
        if (m->Data.IsPermanent) continue;
        m->TickDown(dt);
        if (m->Timer() <= 0) killList.push_back(m);
    }
    for (const FightModifierPtr& m : killList) Remove(list, m);
    killList.clear();
}

void FightModifiersManager::TickTimers(float dt) {
    TickSide(S().leftTeamModifiers, dt);
    TickSide(S().rightTeamModifiers, dt);
}

void FightModifiersManager::Step(float dt) {
    With([dt](auto&) {
        if (!FightManager::IsFightPaused()) TickTimers(dt);
    });
}

void FightModifiersManager::DumpState(nlohmann::json& out) const {
    auto side = [](const List& list) {
        nlohmann::json arr = nlohmann::json::array();
        for (const FightModifierPtr& m : list)
            arr.push_back({{"effect", static_cast<int>(m->Data.Effect)}, {"timer", m->Timer()}, {"permanent", m->Data.IsPermanent}});
        return arr;
    };
    out["left"] = side(S().leftTeamModifiers);
    out["right"] = side(S().rightTeamModifiers);
}
