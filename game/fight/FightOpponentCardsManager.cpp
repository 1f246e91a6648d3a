/*
 * Gives access to the opponent's half of the fight, the side passed as false, and looks after the
 * one card view on the table. Energy, pool, deck and next card are read from FightSim and changed
 * through FightManager::Change, so no copy of them is kept here. The view follows the fight's
 * news: OnCardShown makes it, OnCardPlayed starts its play and OnCardResolved removes it.
 */
#include "game/fight/FightOpponentCardsManager.h"

#include <nlohmann/json.hpp>

#include "game/fight/Bug.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightParams.h"
#include "game/fight/FightUIManager.h"
#include "game/fight/OpponentCard.h"
#include "game/tournament/TournamentManager.h"

namespace {
// Returned by reference when there is no fight, so they must be objects that outlive the call; a
// temporary would leave the caller with a dangling reference.
const std::vector<CardDataPtr> kNone;
const CardDataPtr kNoCard;

const FightSim* Fight() { return FightManager::Sim(); }
}  // namespace

int FightOpponentCardsManager::Energy() { return Fight() ? Fight()->Energy(false) : 0; }
int FightOpponentCardsManager::DeckCount() { return Fight() ? static_cast<int>(Fight()->Pile(false).Deck().size()) : 0; }
// Without a fight the energy stat is taken as 1, which leaves the gain time undivided: 50 seconds
// with the default tuning, 80 in the post-game.
float FightOpponentCardsManager::EnergyTime() {
    return Fight() ? Fight()->EnergyTime(false) : FightParams::EnergyTime(false, TournamentManager::IsPostGame(), 1);
}
const std::vector<CardDataPtr>& FightOpponentCardsManager::CardsData() { return Fight() ? Fight()->Pile(false).Pool() : kNone; }
const std::vector<CardDataPtr>& FightOpponentCardsManager::CurrentDeck() { return Fight() ? Fight()->Pile(false).Deck() : kNone; }
const CardDataPtr& FightOpponentCardsManager::NextCardData() { return Fight() ? Fight()->OpponentNextCard() : kNoCard; }
OpponentCard* FightOpponentCardsManager::CurrentCard() {
    return Read([](const auto& self) { return self._currentCard.Get(); }, static_cast<OpponentCard*>(nullptr));
}

// Clears only the view; the fight keeps its pile, energy and chosen card.
void FightOpponentCardsManager::Initialize() {
    With([](auto& self) {
        if (self._currentCard) engine::Destroy(&self._currentCard->gameObject());
        self._currentCard.Reset();
    });
}

// Cards are registered one by one in the order given, each in its own Change; an empty list does
// nothing.
void FightOpponentCardsManager::RegisterCards(const std::vector<CardDataObjectPtr>& cards, Bug* bug, bool addToDeck) {
    for (const CardDataObjectPtr& card : cards) RegisterCard(card, bug, addToDeck);
}

void FightOpponentCardsManager::RegisterCard(const CardDataObjectPtr& card, Bug* bug, bool) {
    FightManager::Change([&](FightSim& sim) { sim.RegisterCard(false, card, engine::Ref<::Bug>(bug), -1); });
}

void FightOpponentCardsManager::ChooseNextCard() {
    FightManager::Change([](FightSim& sim) { sim.ChooseNextCard(); });
}

void FightOpponentCardsManager::UseEnergy(int amount) {
    FightManager::Change([amount](FightSim& sim) { sim.UseEnergy(false, amount); });
}

void FightOpponentCardsManager::AddEnergy(int amount) {
    FightManager::Change([amount](FightSim& sim) { sim.AddEnergy(false, amount); });
}

void FightOpponentCardsManager::OnCardShown(const CardDataPtr& card) {
    With([&](auto& self) {
        // A view that is still there goes first, so the table never holds two tracked cards.
        if (self._currentCard) engine::Destroy(&self._currentCard->gameObject());
        OpponentCard* view = nullptr;
        if (self._cardTemplate) {
            engine::GameObject* go = engine::Instantiate(self._cardTemplate, self._cardHolder.Get());
            view = go ? go->template GetComponentInChildren<OpponentCard>(true) : nullptr;
        }
        // Covers both a missing template and one without an OpponentCard in it, so the code below
        // can rely on a view.
        if (!view) view = engine::GameObject::Create("OpponentCard", self._cardHolder.Get())->template AddComponent<OpponentCard>();
        // Stored before Initialize, so CurrentCard() already answers with this view while it is
        // being set up.
        self._currentCard = view;
        view->Initialize(card);
    });
}

void FightOpponentCardsManager::OnCardPlayed() {
    With([](auto& self) {
        // The view stays in _currentCard while it plays; OnCardResolved takes it away.
        if (self._currentCard) self._currentCard->StartPlay();
    });
    // Outside the With block, so the UI hears of the play even when no view exists.
    FightUIManager::OnOpponentPlayedCard();
}

void FightOpponentCardsManager::OnCardResolved() {
    With([](auto& self) {
        if (self._currentCard) engine::Destroy(&self._currentCard->gameObject());
        // Dropping the reference makes CurrentCard() null from here on, whenever the object itself
        // is torn down.
        self._currentCard.Reset();
    });
}

void FightOpponentCardsManager::DumpState(nlohmann::json& out) const {
    const CardDataPtr& next = NextCardData();
    out["energy"] = Energy();
    out["deck"] = CurrentDeck().size();
    out["pool"] = CardsData().size();
    // Tells whether a view exists, unlike the figures around it, which come from the fight.
    out["cardOnTable"] = static_cast<bool>(_currentCard);
    // 0 stands for no next card, or one without a data object.
    out["nextCard"] = next && next->DataObject ? next->DataObject->CardDataId() : 0;
}
