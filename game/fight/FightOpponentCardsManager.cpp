#include "game/fight/FightOpponentCardsManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/fight/CardEffects.h"
#include "game/fight/FightAudio.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightParams.h"
#include "game/fight/FightTeamsManager.h"
#include "game/fight/FightUIManager.h"
#include "game/fight/OpponentCard.h"
#include "game/tournament/TournamentManager.h"

namespace {
const std::vector<CardDataPtr> kNone;
const CardDataPtr kNoCard;
}  // namespace

int FightOpponentCardsManager::Energy() {
    return Read([](const auto& self) { return self._energy.Points(); }, 0);
}
int FightOpponentCardsManager::DeckCount() {
    return Read([](const auto& self) { return static_cast<int>(self._pile.Deck().size()); }, 0);
}
float FightOpponentCardsManager::EnergyTime() {
    const FightTeam* team = FightTeamsManager::OpponentTeam();
    return FightParams::EnergyTime(false, TournamentManager::IsPostGame(), team ? team->Stats().Energy : 1);
}
const std::vector<CardDataPtr>& FightOpponentCardsManager::CardsData() {
    return Read([](const auto& self) -> const auto& { return self._pile.Pool(); }, kNone);
}
const std::vector<CardDataPtr>& FightOpponentCardsManager::CurrentDeck() {
    return Read([](const auto& self) -> const auto& { return self._pile.Deck(); }, kNone);
}
const CardDataPtr& FightOpponentCardsManager::NextCardData() {
    return Read([](const auto& self) -> const auto& { return self._nextCardData; }, kNoCard);
}
OpponentCard* FightOpponentCardsManager::CurrentCard() {
    return Read([](const auto& self) { return self._currentCard.Get(); }, static_cast<OpponentCard*>(nullptr));
}

void FightOpponentCardsManager::Initialize() {
    With([](auto& self) {
        self._energy.Clear();
        self._pile.Clear();
        self._nextCardData.reset();
    });
}

void FightOpponentCardsManager::RegisterCards(const std::vector<CardDataObjectPtr>& cards, Bug* bug, bool addToDeck) {
    for (const CardDataObjectPtr& card : cards) RegisterCard(card, bug, addToDeck);
}

void FightOpponentCardsManager::RegisterCard(const CardDataObjectPtr& card, Bug* bug, bool addToDeck) {
    With([&](auto& self) {
        if (!self._pile.Register(card, bug, addToDeck)) engine::Log::Warning("FightOpponentCardsManager: 卡片不存在");
    });
}

void FightOpponentCardsManager::ResetEnergyTimer() {
    With([](auto& self) { self._energy.ResetTimer(EnergyTime); });
}

void FightOpponentCardsManager::ResetDeck() {
    With([](auto& self) { self._pile.ResetDeck(); });
}

void FightOpponentCardsManager::ChooseNextCard() {
    With([](auto& self) {
        self._nextCardData = self._pile.DrawRandom(false);
        if (!self._nextCardData) engine::Log::Error("FightOpponentCardsManager: 对手没有卡片");
        FightUIManager::OnOpponentDeckCountChanged();
    });
}

void FightOpponentCardsManager::UseEnergy(int amount) {
    With([amount](auto& self) { self._energy.Use(amount); });
    FightUIManager::OnOpponentEnergyChanged();
}

void FightOpponentCardsManager::AddEnergy(int amount) {
    With([amount](auto& self) { self._energy.Add(amount); });
    FightUIManager::OnOpponentEnergyChanged();
}

void FightOpponentCardsManager::PlayCard() {
    OpponentCard* view = nullptr;
    if (_cardTemplate) {
        engine::GameObject* go = engine::Instantiate(_cardTemplate, _cardHolder.Get());
        view = go ? go->GetComponentInChildren<OpponentCard>(true) : nullptr;
    }
    if (!view) view = engine::GameObject::Create("OpponentCard", _cardHolder.Get())->AddComponent<OpponentCard>();
    _currentCard = view;
    view->Initialize(_nextCardData);
    FightAudio::PlaySound(ESoundName::FightPlayCard);
}

void FightOpponentCardsManager::CardPlayed() {
    With([](auto& self) {
        const CardDataPtr data = self._currentCard ? self._currentCard->Data() : self._nextCardData;
        if (FightManager::IsFightOngoing() && data) {
            CardEffects::ApplyEffects(*data, false);
            CardEffects::ApplyAnimationsAndFX(*data, false);
        }
        self._pile.RemoveFromDeck(data);
        if (self._pile.Deck().empty()) {
            ResetDeck();
            FightAudio::PlaySound(ESoundName::FightDeckShuffle);
        }
        if (self._currentCard) engine::Destroy(&self._currentCard->gameObject());
        self._currentCard.Reset();
        ChooseNextCard();
    });
}

void FightOpponentCardsManager::Step(float dt) {
    if (!FightManager::IsFightOngoing() || FightManager::IsFightPaused()) return;
    With([dt](auto& self) {
        if (self._energy.Tick(dt, EnergyTime)) FightUIManager::OnOpponentEnergyChanged();
        if (!self._currentCard && self._nextCardData && self._energy.Points() >= self._nextCardData->GetEnergyCost(false))
            self.PlayCard();
    });
}

void FightOpponentCardsManager::DumpState(nlohmann::json& out) const {
    out["energy"] = _energy.Points();
    out["deck"] = _pile.Deck().size();
    out["pool"] = _pile.Pool().size();
    out["cardOnTable"] = static_cast<bool>(_currentCard);
    out["nextCard"] = _nextCardData && _nextCardData->DataObject ? _nextCardData->DataObject->CardDataId() : 0;
}
