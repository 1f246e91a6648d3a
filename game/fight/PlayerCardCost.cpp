/*
 * Each frame the filler image gets the ratio of the player's energy to the card's current cost.
 */
#include "game/fight/PlayerCardCost.h"

#include "game/fight/FightPlayerCardsManager.h"
#include "game/fight/PlayerCard.h"

float PlayerCardCost::FillFor(int cost, int energy, float energyFillRatio) {
    // A free card would divide by zero. Otherwise cost 4 with energy 2 and ratio 0.5 gives 0.625.
    if (cost == 0) return 1.0f;
    return (static_cast<float>(energy) + energyFillRatio) / static_cast<float>(cost);
}

void PlayerCardCost::Update() {
    if (!_card || !_filler || !_card->Data()) return;
    _filler->SetFillAmount(FillFor(_card->Data()->GetEnergyCost(true), FightPlayerCardsManager::Energy(),
                                   FightPlayerCardsManager::EnergyFillRatio()));
}
