/*
 * Forwards card plays to the scene's fight through FightManager::Change, and reads the play state
 * back from the simulation.
 */
#include "game/fight/CardEffects.h"

#include "game/fight/FightManager.h"

const CardRules::PlayState& CardEffects::Plays() {
    // Static, so the reference returned without a fight stays valid.
    static const CardRules::PlayState none;
    const FightSim* sim = FightManager::Sim();
    return sim ? sim->Plays() : none;
}

void CardEffects::ApplyEffects(CardData& cardData, bool isPlayedByPlayer) {
    FightManager::Change([&](FightSim& sim) { sim.ApplyCard(cardData, isPlayedByPlayer); });
}

void CardEffects::ApplyAnimationsAndFX(CardData& cardData, bool isPlayedByPlayer) {
    FightManager::Change([&](FightSim& sim) { sim.ShowCard(cardData, isPlayedByPlayer); });
}
