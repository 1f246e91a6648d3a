/*
 * Runs the player's side of the card game: a card goes from the pool to the draw pile, from there
 * at random into one of three hand slots, and back to the pile on a later refill. Pool, pile and
 * hand share the same CardData objects, and pointer identity is what tells cards apart. Initialize
 * empties everything, so it has to run before cards are registered; ResetDeck then builds the pile
 * and DrawFullHand fills the slots. Playing a card applies its effects and redraws its slot, while
 * Update turns fight time into energy.
 */
#include "game/fight/FightPlayerCardsManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/CardEffects.h"
#include "game/fight/FightAudio.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightParams.h"
#include "game/fight/FightTeamsManager.h"
#include "game/fight/FightUIManager.h"
#include "game/fight/PlayerCard.h"

namespace {
// The list accessors return references, so they need an object that outlives the call when no
// manager is alive.
const std::vector<CardDataPtr> kNone;
}

int FightPlayerCardsManager::Energy() {
    const auto* self = Instance();
    return self ? self->_energy : 0;
}
int FightPlayerCardsManager::DeckCount() {
    const auto* self = Instance();
    return self ? static_cast<int>(self->_currentDeck.size()) : 0;
}
// Seconds per energy point, shrinking as the team's Energy stat grows, but less than
// proportionally. With the default 50 seconds and exponent 0.8, Energy 1 takes 50 s and Energy 2
// about 28.7 s. Without a player team the stat counts as 1.
float FightPlayerCardsManager::EnergyTime() {
    const FightTeam* team = FightTeamsManager::PlayerTeam();
    const float energy = team ? static_cast<float>(team->Stats().Energy) : 1.0f;
    return FightParams::EnergyGainTime() / std::pow(energy, FightParams::EnergyPowerReducer());
}
float FightPlayerCardsManager::EnergyFillRatio() {
    const auto* self = Instance();
    // The timer counts down, so the filled part is what is no longer left: 10 s remaining of 50
    // gives 0.8. The period is computed afresh, so a change of the Energy stat shows in the ratio
    // at once.
    return self ? 1.0f - self->_energyTimer / EnergyTime() : 0.0f;
}
const std::vector<CardDataPtr>& FightPlayerCardsManager::CardsData() {
    const auto* self = Instance();
    return self ? self->_cardsData : kNone;
}
const std::vector<CardDataPtr>& FightPlayerCardsManager::CurrentDeck() {
    const auto* self = Instance();
    return self ? self->_currentDeck : kNone;
}
const std::vector<CardDataPtr>& FightPlayerCardsManager::CurrentHand() {
    const auto* self = Instance();
    return self ? self->_currentHand : kNone;
}
PlayerCard* FightPlayerCardsManager::CardAt(ECardHandPosition position) {
    const auto* self = Instance();
    return self ? self->_views[static_cast<std::size_t>(position)].Get() : nullptr;
}

void FightPlayerCardsManager::Initialize() {
    auto* self = Instance();
    if (!self) return;
    self->_energy = 0;
    self->_cardsData.clear();
    self->_currentDeck.clear();
    self->_currentHand.clear();
    DestroyFullHand();
}

void FightPlayerCardsManager::RegisterCards(const std::vector<CardDataObjectPtr>& cards, Bug* bug, bool addToDeck) {
    for (const CardDataObjectPtr& card : cards) RegisterCard(card, bug, addToDeck);
}

// Without addToDeck the card enters only the pool and becomes drawable at the next ResetDeck. Each
// call makes its own CardData, so registering the same card twice gives two separate entries.
void FightPlayerCardsManager::RegisterCard(const CardDataObjectPtr& card, Bug* bug, bool addToDeck) {
    auto* self = Instance();
    if (!self) return;
    if (!card) {
        engine::Log::Warning("FightPlayerCardsManager: 卡片不存在");
        return;
    }
    auto data = std::make_shared<CardData>(card, bug);
    self->_cardsData.push_back(data);
    if (addToDeck) self->_currentDeck.push_back(std::move(data));
}

void FightPlayerCardsManager::ResetEnergyTimer() {
    if (auto* self = Instance()) self->_energyTimer = EnergyTime();
}

// Rebuilds the pile as the pool minus the cards in hand. The match is by pointer, so a second copy
// of a card in hand stays in the pile.
void FightPlayerCardsManager::ResetDeck() {
    auto* self = Instance();
    if (!self) return;
    self->_currentDeck = self->_cardsData;
    for (const CardDataPtr& inHand : self->_currentHand) {
        auto it = std::find(self->_currentDeck.begin(), self->_currentDeck.end(), inHand);
        if (it != self->_currentDeck.end()) self->_currentDeck.erase(it);
    }
}

void FightPlayerCardsManager::UseEnergy(int amount) {
    // The balance is not checked here; whoever spends has to know that the amount is covered.
    if (auto* self = Instance()) self->_energy -= amount;
    FightUIManager::OnPlayerEnergyChanged(true);
}

void FightPlayerCardsManager::AddEnergy(int amount) {
    if (auto* self = Instance()) self->_energy += amount;
    FightUIManager::OnPlayerEnergyChanged(true);
}

engine::Transform* FightPlayerCardsManager::Holder(ECardHandPosition position) const {
    switch (position) {
        case ECardHandPosition::Left: return _cardHolderLeft.Get();
        case ECardHandPosition::Right: return _cardHolderRight.Get();
        default: return _cardHolderCenter.Get();
    }
}

void FightPlayerCardsManager::DrawCard(ECardHandPosition position) {
    if (_currentDeck.empty()) {
        ResetDeck();
        FightAudio::PlaySound(ESoundName::FightDeckShuffle);
    }
    // Still empty after a refill means that the pool is empty or all of it is in hand. The slot
    // then gets no new card.
    if (_currentDeck.empty()) {
        engine::Log::Error("FightPlayerCardsManager: 没有可以抽的卡片");
        return;
    }
    const int index = engine::Random::Range(0, static_cast<int>(_currentDeck.size()));
    CardDataPtr card = _currentDeck[static_cast<std::size_t>(index)];
    _currentDeck.erase(_currentDeck.begin() + index);
    // The card has to be in the hand before the refill further down, or ResetDeck would put it
    // back in the pile while it is held.
    _currentHand.push_back(card);

    PlayerCard* view = nullptr;
    if (_cardTemplate) {
        engine::GameObject* go = engine::Instantiate(_cardTemplate, Holder(position));
        view = go ? go->GetComponentInChildren<PlayerCard>(true) : nullptr;
    }
    // With no template, or one without a PlayerCard in it, a bare object carries the view, so the
    // slot still works.
    if (!view) {
        engine::GameObject* go = engine::GameObject::Create("PlayerCard", Holder(position));
        view = go->AddComponent<PlayerCard>();
    }
    view->Initialize(card, position);
    _views[static_cast<std::size_t>(position)] = view;

    // Refills as soon as the last card is drawn. With a pool of A, B, C, D and A, B, C in hand,
    // playing A draws D and empties the pile, and the refill puts A back.
    if (_currentDeck.empty()) {
        ResetDeck();
        FightAudio::PlaySound(ESoundName::FightDeckShuffle);
    }
    FightUIManager::OnPlayerDeckCountChanged();
}

void FightPlayerCardsManager::DrawFullHand() {
    auto* self = Instance();
    if (!self) return;
    self->DrawCard(ECardHandPosition::Left);
    self->DrawCard(ECardHandPosition::Center);
    self->DrawCard(ECardHandPosition::Right);
}

void FightPlayerCardsManager::DestroyFullHand() {
    auto* self = Instance();
    if (!self) return;
    for (auto position : {ECardHandPosition::Left, ECardHandPosition::Center, ECardHandPosition::Right}) {
        engine::Transform* holder = self->Holder(position);
        if (!holder) continue;
        // Runs backwards so that a child leaving the list can't shift the ones still to be
        // visited. Everything under the holder goes, not just the tracked view.
        for (int i = holder->childCount() - 1; i >= 0; --i) engine::Destroy(&holder->GetChild(i)->gameObject());
    }
    for (auto& view : self->_views) view.Reset();
    self->_currentHand.clear();
}

void FightPlayerCardsManager::CardPlayed(PlayerCard& card) {
    auto* self = Instance();
    if (!self) return;
    // Holding the pointer and reading the discard flag first keeps both usable after the effects,
    // which may remove this card's view.
    const CardDataPtr data = card.Data();
    const bool discards = data && data->FirstEffectIs(ECardEffect::DiscardHand);
    if (FightManager::IsFightOngoing() && data) {
        CardEffects::ApplyEffects(*data, true);
        CardEffects::ApplyAnimationsAndFX(*data, true);
    }
    // A discard has already replaced the whole hand, this card included.
    if (discards) return;
    // The played card leaves the hand before the draw, so a refill during that draw can offer it
    // again.
    auto it = std::find(self->_currentHand.begin(), self->_currentHand.end(), data);
    if (it != self->_currentHand.end()) self->_currentHand.erase(it);
    const ECardHandPosition position = card.HandPosition();
    // The slot is cleared only if it still shows this card; another view placed there meanwhile is
    // left alone.
    if (self->_views[static_cast<std::size_t>(position)].Get() == &card) self->_views[static_cast<std::size_t>(position)].Reset();
    self->DrawCard(position);
    engine::Destroy(&card.gameObject());
}

void FightPlayerCardsManager::TickEnergy(float dt) {
    _energyTimer -= dt;
    if (_energyTimer < 0) {
        _energy += 1;
        // Adding the period instead of assigning it carries the overshoot over: at -0.02 with a 50
        // s period the next point is due in 49.98 s. One call grants at most one point.
        _energyTimer += EnergyTime();
        FightUIManager::OnPlayerEnergyChanged(false);
    }
}

void FightPlayerCardsManager::Update() {
    if (!FightManager::IsFightOngoing() || FightManager::IsFightPaused()) return;
    TickEnergy(engine::Time::deltaTime());
}

void FightPlayerCardsManager::DumpState(nlohmann::json& out) const {
    out["energy"] = _energy;
    out["deck"] = _currentDeck.size();
    out["hand"] = _currentHand.size();
    out["pool"] = _cardsData.size();
}
