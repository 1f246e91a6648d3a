#include "game/fight/FightModifiersManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightPresenter.h"
#include "game/fight/sim/FightModifierLists.h"

namespace {
using List = FightModifiersManager::List;

// The lists and their rules are FightModifierLists, shared with the fight simulation; what they
// tell goes straight to the presentation (the icons, the modifier achievement).
FightModifierLists& S() {
    static FightModifierLists lists([](const FightEvent& e) { FightPresenter::Present(e); });
    return lists;
}

const engine::ResetHandler kReset([] { FightModifiersManager::ResetStatics(); });
}  // namespace

void FightModifiersManager::Initialize() { S().Clear(); }

void FightModifiersManager::ResetStatics() { Initialize(); }

int FightModifiersManager::PlayerModifierCount() { return static_cast<int>(S().Side(true).size()); }
const List& FightModifiersManager::Modifiers(bool isLeftTeam) { return S().Side(isLeftTeam); }

void FightModifiersManager::AddModifier(const FightModifierData& modifierData, bool isLeftTeam) {
    S().Add(modifierData, isLeftTeam);
}
void FightModifiersManager::CopyModifiers(bool isPlayer) { S().CopyModifiers(isPlayer); }
void FightModifiersManager::CopyBuffs(bool isPlayer) { S().CopyBuffs(isPlayer); }
void FightModifiersManager::RemoveAllModifiers(bool isPlayer) { S().RemoveAll(isPlayer); }
void FightModifiersManager::RemoveBuffs(bool isPlayer) { S().RemoveBuffs(isPlayer); }
void FightModifiersManager::RemoveDebuffs(bool isPlayer) { S().RemoveDebuffs(isPlayer); }
void FightModifiersManager::RemoveTempModifiers() { S().RemoveTemporary(); }
void FightModifiersManager::RechargeModifiers(bool isPlayer) { S().Recharge(isPlayer); }

FightStats FightModifiersManager::GetStatsModifiers(bool isLeftTeam) { return S().StatsLevels(isLeftTeam); }
bool FightModifiersManager::HasModifier(EModifierEffect effect, bool isLeftTeam) { return S().Has(effect, isLeftTeam); }
float FightModifiersManager::GetKnockbackModifiers(bool isLeftTeam) { return S().KnockbackPower(isLeftTeam); }
int FightModifiersManager::GetCostModifiers(bool isLeftTeam, bool isKnockback) {
    return S().CostChange(isLeftTeam, isKnockback);
}
int FightModifiersManager::GetDebuffCount(bool isLeftTeam) { return S().DebuffCount(isLeftTeam); }
void FightModifiersManager::ShowModifier(EModifierEffect effect, bool isLeftTeam) { S().Show(effect, isLeftTeam); }

void FightModifiersManager::TickTimers(float dt) { S().Tick(dt); }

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
    out["left"] = side(S().Side(true));
    out["right"] = side(S().Side(false));
}
