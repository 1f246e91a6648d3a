#include "game/fight/FightModifiersManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/fight/CardData.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightPresenter.h"
#include "game/fight/sim/FightModifierLists.h"

namespace {
using List = FightModifiersManager::List;

// The scene's fight holds the lists; without one (no fight scene) a class-wide pair stands in,
// whose news goes straight to the presentation.
FightModifierLists& Standby() {
    // Built on first use, so code that runs during static initialisation can already reach it. No
    // fight queues its events, so each goes to the presenter at once.
    static FightModifierLists lists([](const FightEvent& e) { FightPresenter::Present(e); });
    return lists;
}
// Looked up afresh on every call. A reference kept across the start or end of a fight would point
// at the wrong lists, or at lists destroyed with their FightSim.
FightModifierLists& S() {
    FightSim* sim = FightManager::Sim();
    return sim ? sim->ModifierLists() : Standby();
}
// Runs a change of the lists, then presents what the scene's fight told of it.
template <class F>
void Change(F&& change) {
    // The change has to come first: Present hands on what is pending, so news made after it would
    // wait for a later call.
    change(S());
    FightManager::Present();
}

const engine::ResetHandler kReset([] { FightModifiersManager::ResetStatics(); });
// A card's cost reads the side's cost modifiers from here.
const bool kCardCosts = [] {
    // The bool only gives the lambda a reason to run at load time, so the hook is set before a
    // card asks for its cost.
    CardData::SetCostModifiers(&FightModifiersManager::GetCostModifiers);
    return true;
}();
}  // namespace

void FightModifiersManager::Initialize() { Standby().Clear(); }

void FightModifiersManager::ResetStatics() { Initialize(); }

int FightModifiersManager::PlayerModifierCount() { return static_cast<int>(S().Side(true).size()); }
// This is the live list, not a copy: adding or removing modifiers while walking it can invalidate
// the iterators.
const List& FightModifiersManager::Modifiers(bool isLeftTeam) { return S().Side(isLeftTeam); }

void FightModifiersManager::AddModifier(const FightModifierData& modifierData, bool isLeftTeam) {
    Change([&](FightModifierLists& l) { l.Add(modifierData, isLeftTeam); });
}
void FightModifiersManager::CopyModifiers(bool isPlayer) {
    Change([&](FightModifierLists& l) { l.CopyModifiers(isPlayer); });
}
void FightModifiersManager::CopyBuffs(bool isPlayer) {
    Change([&](FightModifierLists& l) { l.CopyBuffs(isPlayer); });
}
void FightModifiersManager::RemoveAllModifiers(bool isPlayer) {
    Change([&](FightModifierLists& l) { l.RemoveAll(isPlayer); });
}
void FightModifiersManager::RemoveBuffs(bool isPlayer) {
    Change([&](FightModifierLists& l) { l.RemoveBuffs(isPlayer); });
}
void FightModifiersManager::RemoveDebuffs(bool isPlayer) {
    Change([&](FightModifierLists& l) { l.RemoveDebuffs(isPlayer); });
}
void FightModifiersManager::RemoveTempModifiers() {
    Change([](FightModifierLists& l) { l.RemoveTemporary(); });
}
void FightModifiersManager::RechargeModifiers(bool isPlayer) {
    Change([&](FightModifierLists& l) { l.Recharge(isPlayer); });
}

FightStats FightModifiersManager::GetStatsModifiers(bool isLeftTeam) { return S().StatsLevels(isLeftTeam); }
bool FightModifiersManager::HasModifier(EModifierEffect effect, bool isLeftTeam) { return S().Has(effect, isLeftTeam); }
float FightModifiersManager::GetKnockbackModifiers(bool isLeftTeam) { return S().KnockbackPower(isLeftTeam); }
int FightModifiersManager::GetCostModifiers(bool isLeftTeam, bool isKnockback) {
    return S().CostChange(isLeftTeam, isKnockback);
}
int FightModifiersManager::GetDebuffCount(bool isLeftTeam) { return S().DebuffCount(isLeftTeam); }
void FightModifiersManager::ShowModifier(EModifierEffect effect, bool isLeftTeam) {
    Change([&](FightModifierLists& l) { l.Show(effect, isLeftTeam); });
}

// Ignores the pause; the check is in Step, so a direct call runs the timers down during an attack
// pause as well.
void FightModifiersManager::TickTimers(float dt) {
    Change([dt](FightModifierLists& l) { l.Tick(dt); });
}

void FightModifiersManager::Step(float dt) {
    With([dt](auto&) {
        if (!FightManager::IsFightPaused()) TickTimers(dt);
    });
}

void FightModifiersManager::DumpState(nlohmann::json& out) const {
    // Entries keep the list's order. A permanent modifier's timer never ticks down, so read
    // "timer" together with "permanent".
    auto side = [](const List& list) {
        nlohmann::json arr = nlohmann::json::array();
        for (const FightModifierPtr& m : list)
            arr.push_back({{"effect", static_cast<int>(m->Data.Effect)}, {"timer", m->Timer()}, {"permanent", m->Data.IsPermanent}});
        return arr;
    };
    out["left"] = side(S().Side(true));
    out["right"] = side(S().Side(false));
}
