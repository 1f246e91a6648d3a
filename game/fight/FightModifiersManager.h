#pragma once
// The modifiers on both teams of the fight scene, as its fight (FightSim) holds them: one list per
// side in order of addition, their timers, the questions the cards ask and the bulk operations of
// card effects. Without a fight scene a class-wide pair of lists stands in, emptied at every fight
// scene start.
#include <vector>

#include "game/core/Singleton.h"
#include "game/fight/FightModifier.h"

class FightModifiersManager : public Singleton<FightModifiersManager> {
public:
    using List = std::vector<FightModifierPtr>;

    static void Initialize();
    static int PlayerModifierCount();
    static const List& Modifiers(bool isLeftTeam);

    static void AddModifier(const FightModifierData& modifierData, bool isLeftTeam);
    static void CopyModifiers(bool isPlayer);
    static void CopyBuffs(bool isPlayer);
    static void RemoveAllModifiers(bool isPlayer);
    static void RemoveBuffs(bool isPlayer);
    static void RemoveDebuffs(bool isPlayer);
    static void RemoveTempModifiers();
    static void RechargeModifiers(bool isPlayer);

    static FightStats GetStatsModifiers(bool isLeftTeam);
    static bool HasModifier(EModifierEffect effect, bool isLeftTeam);
    static float GetKnockbackModifiers(bool isLeftTeam);
    static int GetCostModifiers(bool isLeftTeam, bool isKnockback);
    static int GetDebuffCount(bool isLeftTeam);
    static void ShowModifier(EModifierEffect effect, bool isLeftTeam);

    // The timers run by `dt` unless the fight is paused for an attack (the fight's own steps run
    // them already; this is for the manager's owner to run them by hand).
    static void Step(float dt);
    static void TickTimers(float dt);

    static void ResetStatics();

    void DumpState(nlohmann::json& out) const override;
};
