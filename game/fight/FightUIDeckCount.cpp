/*
 * Writes one side's deck count to its label, reading it from that side's card manager and leaving
 * the label alone while the number is unchanged.
 */
#include "game/fight/FightUIDeckCount.h"

#include <nlohmann/json.hpp>

#include "game/fight/FightOpponentCardsManager.h"
#include "game/fight/FightPlayerCardsManager.h"

void FightUIDeckCount::Refresh() {
    const int count = _isPlayer ? FightPlayerCardsManager::DeckCount() : FightOpponentCardsManager::DeckCount();
    if (count == _shown) return;
    _shown = count;
    if (_text) _text->SetText(std::to_string(count));
}

void FightUIDeckCount::DumpState(nlohmann::json& out) const {
    out["isPlayer"] = _isPlayer;
    out["shown"] = _shown;
}
