/*
 * Shows one side's energy as a number and fires the animator triggers for spent and refused
 * energy.
 */
#include "game/fight/FightUIEnergy.h"

#include <nlohmann/json.hpp>

#include "game/fight/FightOpponentCardsManager.h"
#include "game/fight/FightPlayerCardsManager.h"

void FightUIEnergy::Refresh(bool playUseAnimation) {
    const int energy = _isPlayer ? FightPlayerCardsManager::Energy() : FightOpponentCardsManager::Energy();
    if (energy != _shown) {
        _shown = energy;
        if (_text) _text->SetText(std::to_string(energy));
    }
    // This stands outside the number check, so a card that leaves the energy unchanged still plays
    // its animation.
    if (playUseAnimation && _animator) _animator->SetTrigger(TRIGGER_USE);
}

void FightUIEnergy::PlayNotEnough() {
    ++_notEnough;
    if (_animator) _animator->SetTrigger(TRIGGER_NO);
}

void FightUIEnergy::DumpState(nlohmann::json& out) const {
    out["isPlayer"] = _isPlayer;
    out["shown"] = _shown;
    out["notEnough"] = _notEnough;
}
