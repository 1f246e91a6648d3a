/*
 * Plays the opponent's cards without input: energy grows on a timer, and once it covers the cost
 * of the card already chosen, Update puts that card on the table. PlayCard only creates the view;
 * CardPlayed later applies the effects, takes the card out of the deck, refills an empty deck and
 * chooses again. Initialize must run before the cards are registered, as it empties both lists,
 * and registration must precede the first choice. Spending is a separate call to UseEnergy, which
 * PlayCard doesn't make.
 */
#include "game/fight/FightOpponentCardsManager.h"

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
#include "game/fight/OpponentCard.h"
#include "game/tournament/TournamentManager.h"

namespace {
// The accessors return references, so the empty results need objects that outlive the call; a
// temporary would dangle.
const std::vector<CardDataPtr> kNone;
const CardDataPtr kNoCard;
}  // namespace

int FightOpponentCardsManager::Energy() {
    const auto* self = Instance();
    return self ? self->_energy : 0;
}
int FightOpponentCardsManager::DeckCount() {
    const auto* self = Instance();
    return self ? static_cast<int>(self->_currentDeck.size()) : 0;
}
float FightOpponentCardsManager::EnergyTime() {
    const float gain = TournamentManager::IsPostGame() ? FightParams::PostGameOpponentEnergyGainTime()
                                                       : FightParams::OpponentEnergyGainTime();
    const FightTeam* team = FightTeamsManager::OpponentTeam();
    const float energy = team ? static_cast<float>(team->Stats().Energy) : 1.0f;
    // Seconds per energy point. A gain time of 4, team energy of 16 and reducer of 0.5 give 4 / 4
    // = 1 s; without a team the energy is 1 and the gain time stays as it is. With a positive
    // reducer, team energy must be above 0 for a finite result.
    return gain / std::pow(energy, FightParams::EnergyPowerReducer());
}
const std::vector<CardDataPtr>& FightOpponentCardsManager::CardsData() {
    const auto* self = Instance();
    return self ? self->_cardsData : kNone;
}
const std::vector<CardDataPtr>& FightOpponentCardsManager::CurrentDeck() {
    const auto* self = Instance();
    return self ? self->_currentDeck : kNone;
}
const CardDataPtr& FightOpponentCardsManager::NextCardData() {
    const auto* self = Instance();
    return self ? self->_nextCardData : kNoCard;
}
OpponentCard* FightOpponentCardsManager::CurrentCard() {
    const auto* self = Instance();
    return self ? self->_currentCard.Get() : nullptr;
}

// The energy timer is left alone; ResetEnergyTimer sets it and needs the opponent team in place to
// use its energy.
void FightOpponentCardsManager::Initialize() {
    auto* self = Instance();
    if (!self) return;
    self->_energy = 0;
    self->_cardsData.clear();
    self->_currentDeck.clear();
    self->_nextCardData.reset();
}

void FightOpponentCardsManager::RegisterCards(const std::vector<CardDataObjectPtr>& cards, Bug* bug, bool addToDeck) {
    for (const CardDataObjectPtr& card : cards) RegisterCard(card, bug, addToDeck);
}

void FightOpponentCardsManager::RegisterCard(const CardDataObjectPtr& card, Bug* bug, bool addToDeck) {
    auto* self = Instance();
    if (!self) return;
    if (!card) {
        engine::Log::Warning("FightOpponentCardsManager: 卡片不存在");
        return;
    }
    // Pool and deck share this one object, which lets CardPlayed find it in the deck by pointer.
    auto data = std::make_shared<CardData>(card, bug);
    self->_cardsData.push_back(data);
    // A card kept out of the deck here still joins it at the next ResetDeck, which copies the
    // whole pool.
    if (addToDeck) self->_currentDeck.push_back(std::move(data));
}

void FightOpponentCardsManager::ResetEnergyTimer() {
    if (auto* self = Instance()) self->_energyTimer = EnergyTime();
}

void FightOpponentCardsManager::ResetDeck() {
    if (auto* self = Instance()) self->_currentDeck = self->_cardsData;
}

void FightOpponentCardsManager::ChooseNextCard() {
    auto* self = Instance();
    if (!self) return;
    if (self->_currentDeck.empty()) {
        engine::Log::Error("FightOpponentCardsManager: 对手没有卡片");
        self->_nextCardData.reset();
    } else {
        // The upper bound has to be exclusive: three cards must give 0, 1 or 2. The chosen card
        // stays in the deck until CardPlayed.
        const int index = engine::Random::Range(0, static_cast<int>(self->_currentDeck.size()));
        self->_nextCardData = self->_currentDeck[static_cast<std::size_t>(index)];
    }
    FightUIManager::OnOpponentDeckCountChanged();
}

void FightOpponentCardsManager::UseEnergy(int amount) {
    // Not checked against the balance: using 7 of 5 leaves -2. The cost is tested in Update,
    // before the card is played.
    if (auto* self = Instance()) self->_energy -= amount;
    FightUIManager::OnOpponentEnergyChanged();
}

void FightOpponentCardsManager::AddEnergy(int amount) {
    if (auto* self = Instance()) self->_energy += amount;
    FightUIManager::OnOpponentEnergyChanged();
}

void FightOpponentCardsManager::PlayCard() {
    OpponentCard* view = nullptr;
    if (_cardTemplate) {
        engine::GameObject* go = engine::Instantiate(_cardTemplate, _cardHolder.Get());
        view = go ? go->GetComponentInChildren<OpponentCard>(true) : nullptr;
    }
    // Without a template, or when it yields no OpponentCard, a bare object takes its place so that
    // the turn can go on.
    if (!view) view = engine::GameObject::Create("OpponentCard", _cardHolder.Get())->AddComponent<OpponentCard>();
    // While this is set, Update doesn't play another card.
    _currentCard = view;
    view->Initialize(_nextCardData);
    FightAudio::PlaySound(ESoundName::FightPlayCard);
}

void FightOpponentCardsManager::CardPlayed() {
    auto* self = Instance();
    if (!self) return;
    // The card on the table comes first, with the next card as the fallback. This shared pointer
    // keeps the data alive while the deck entry is erased and a new card is chosen.
    const CardDataPtr data = self->_currentCard ? self->_currentCard->Data() : self->_nextCardData;
    // Once the fight is over the effects are skipped, but the clean-up below still runs.
    if (FightManager::IsFightOngoing() && data) {
        CardEffects::ApplyEffects(*data, false);
        CardEffects::ApplyAnimationsAndFX(*data, false);
    }
    auto it = std::find(self->_currentDeck.begin(), self->_currentDeck.end(), data);
    if (it != self->_currentDeck.end()) self->_currentDeck.erase(it);
    // The refill must come before ChooseNextCard, which would find nothing in an empty deck. The
    // card just played is back in the deck and may be chosen again at once.
    if (self->_currentDeck.empty()) {
        ResetDeck();
        FightAudio::PlaySound(ESoundName::FightDeckShuffle);
    }
    if (self->_currentCard) engine::Destroy(&self->_currentCard->gameObject());
    // Clearing the reference frees the table for Update, whenever the object itself goes.
    self->_currentCard.Reset();
    ChooseNextCard();
}

void FightOpponentCardsManager::Update() {
    if (!FightManager::IsFightOngoing() || FightManager::IsFightPaused()) return;
    _energyTimer -= engine::Time::deltaTime();
    if (_energyTimer < 0) {
        _energy += 1;
        // Adding instead of assigning keeps the overshoot: -0.05 plus 1 s gives 0.95, so the
        // average rate holds. A frame gives one point at most, and a timer still negative gives
        // the next one a frame later.
        _energyTimer += EnergyTime();
        FightUIManager::OnOpponentEnergyChanged();
    }
    // Tested every frame, not only on a gain, since AddEnergy or a changed cost can also make the
    // card affordable.
    if (!_currentCard && _nextCardData && _energy >= _nextCardData->GetEnergyCost(false)) PlayCard();
}

void FightOpponentCardsManager::DumpState(nlohmann::json& out) const {
    out["energy"] = _energy;
    out["deck"] = _currentDeck.size();
    out["pool"] = _cardsData.size();
    out["cardOnTable"] = static_cast<bool>(_currentCard);
    out["nextCard"] = _nextCardData && _nextCardData->DataObject ? _nextCardData->DataObject->CardDataId() : 0;
}
