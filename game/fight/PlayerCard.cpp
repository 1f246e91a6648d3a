/*
 * Turns pointer events on a hand card into requests to the fight. A click only asks the cards
 * manager through Tap; the card counts as played once StartPlay is called back. Hovering just sets
 * an animator flag.
 */
#include "game/fight/PlayerCard.h"

#include <nlohmann/json.hpp>

#include "game/fight/FightPlayerCardsManager.h"
#include "game/fight/FightUIManager.h"

void PlayerCard::Initialize(CardDataPtr data, ECardHandPosition position) {
    Card::Initialize(std::move(data));
    _handPosition = position;
    _isPlayed = false;
}

void PlayerCard::Tap() {
    // A view without card data ignores the tap. The played flag is not touched here, because the
    // request may be refused.
    if (_data) FightPlayerCardsManager::Tap(*this);
}

void PlayerCard::StartPlay() {
    _isPlayed = true;
    if (_animator) _animator->SetTrigger(TRIGGER_PLAY);
}

void PlayerCard::OnPointerClick(engine::PointerEventData&) { Tap(); }
void PlayerCard::OnPointerEnter(engine::PointerEventData&) {
    if (_animator) _animator->SetBool(FLAG_HOVERED, true);
}
void PlayerCard::OnPointerExit(engine::PointerEventData&) {
    if (_animator) _animator->SetBool(FLAG_HOVERED, false);
}

void PlayerCard::Update() {
    if (_data) ShowCost(_data->GetEnergyCost(true));
}

void PlayerCard::DumpState(nlohmann::json& out) const {
    Card::DumpState(out);
    out["handPosition"] = static_cast<int>(_handPosition);
    out["isPlayed"] = _isPlayed;
}
