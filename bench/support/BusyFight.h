#pragma once
// The busiest fight screen the benches draw: lasting modifiers on both sides, a light shake, and
// every kind of effect spawned from both sides. The effects live about half a second, so a new
// round every 20 frames keeps them all up.
#include "game/fight/Bug.h"
#include "game/fight/FightFXManager.h"
#include "game/fight/FightModifiersManager.h"
#include "game/fight/FightTeam.h"
#include "game/fight/FightTeamsManager.h"
#include "game/fight/ScreenShakeManager.h"

namespace bench {

inline FightModifierData LastingModifier(EModifierEffect effect, const char* icon) {
    FightModifierData m;
    m.Effect = effect;
    m.IsPermanent = true;
    m.iconName = icon;
    return m;
}

// Three lasting modifiers on each side and the light shake of a long fight.
inline void AddBusyModifiers() {
    for (bool left : {true, false}) {
        FightModifiersManager::AddModifier(LastingModifier(EModifierEffect::NoLose, "EffectNoLose"), left);
        FightModifiersManager::AddModifier(LastingModifier(EModifierEffect::Fast, "EffectFast"), left);
        FightModifiersManager::AddModifier(LastingModifier(EModifierEffect::SlowPush, "EffectSlowPush"), left);
    }
    ScreenShakeManager::SetGlobalShake(0.02f);
}

// Every kind of effect once, from both sides.
inline void SpawnEveryEffect() {
    for (FightTeam* team : {FightTeamsManager::PlayerTeam(), FightTeamsManager::OpponentTeam()}) {
        for (const auto& bug : team->Bugs()) {
            bug->SpawnKickFX(4);
            bug->SpawnBuffFX();
            bug->SpawnDebuffFX();
            bug->SpawnSpecialBuffFX();
            bug->SpawnSpecialFX();
        }
        FightFXManager::SpawnWindFx(5, team->IsLeftTeam());
        FightFXManager::SpawnAddCardFX(team->IsLeftTeam());
    }
    ScreenShakeManager::SetTempShake(0.2f, 0.3f);
}

// Spawns a round of effects every 20 frames.
inline void KeepEffectsUp(long frame) {
    if (frame % 20 == 0) SpawnEveryEffect();
}

}  // namespace bench
