/*
 * Takes one hand card from pointer input to its hand-over to the manager. A click taps the card, a
 * tap that can be paid plays it, and the end of the play reports it. Two flags guard that path,
 * `_isPlayed` for the payment and `_ended` for the report, and Initialize clears both so the same
 * object can carry another card.
 */
#include "game/fight/PlayerCard.h"

#include <nlohmann/json.hpp>

#include "game/fight/FightAudio.h"
#include "game/fight/FightPlayerCardsManager.h"
#include "game/fight/FightUIManager.h"

void PlayerCard::Initialize(CardDataPtr data, ECardHandPosition position) {
    Card::Initialize(std::move(data));
    _handPosition = position;
    _isPlayed = false;
    _ended = false;
}

void PlayerCard::Tap() {
    if (!_data) return;
    if (FightPlayerCardsManager::Energy() < _data->GetEnergyCost(true)) {
        FightUIManager::OnPlayerEnergyNotEnough();
        return;
    }
    Play();
}

void PlayerCard::Play() {
    // The flag goes up before the energy is spent, so a second tap during the animation costs
    // nothing.
    if (_isPlayed) return;
    _isPlayed = true;
    FightPlayerCardsManager::UseEnergy(_data->GetEnergyCost(true));
    FightAudio::PlaySound(ESoundName::FightPlayCard);
    FightUIManager::OnPlayerPlayedCard();
    if (_animator)
        _animator->SetTrigger(TRIGGER_PLAY);
    else
        OnPlayAnimationEnd();  // a view without animation ends its play at once
}

void PlayerCard::OnPlayAnimationEnd() {
    // An end event that comes before a play, or a second one after it, is dropped.
    if (_ended || !_isPlayed) return;
    _ended = true;
    FightPlayerCardsManager::CardPlayed(*this);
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
