/*
 * Gives access to the player's half of the fight, the side passed as true, and keeps a card view
 * for each hand slot. A tap asks FightSim to play the slot's card; the views then change only as
 * the fight reports cards drawn, played and resolved. The fight's slot number, the
 * ECardHandPosition value and the index into _views are one and the same number, and the casts
 * here depend on that.
 */
#include "game/fight/FightPlayerCardsManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/fight/Bug.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightParams.h"
#include "game/fight/FightUIManager.h"
#include "game/fight/PlayerCard.h"

namespace {
// Handed out by reference when there is no fight, so it has to outlive the call.
const std::vector<CardDataPtr> kNone;

const FightSim* Fight() { return FightManager::Sim(); }
}  // namespace

int FightPlayerCardsManager::Energy() { return Fight() ? Fight()->Energy(true) : 0; }
int FightPlayerCardsManager::DeckCount() { return Fight() ? static_cast<int>(Fight()->Pile(true).Deck().size()) : 0; }
// Without a fight, energy 1 gives the plain gain time, 50 seconds by default. The post-game flag
// makes no difference for the player.
float FightPlayerCardsManager::EnergyTime() {
    return Fight() ? Fight()->EnergyTime(true) : FightParams::EnergyTime(true, false, 1);
}
float FightPlayerCardsManager::EnergyFillRatio() { return Fight() ? Fight()->EnergyFillRatio(true) : 0.0f; }
const std::vector<CardDataPtr>& FightPlayerCardsManager::CardsData() { return Fight() ? Fight()->Pile(true).Pool() : kNone; }
const std::vector<CardDataPtr>& FightPlayerCardsManager::CurrentDeck() { return Fight() ? Fight()->Pile(true).Deck() : kNone; }
const std::vector<CardDataPtr>& FightPlayerCardsManager::CurrentHand() { return Fight() ? Fight()->HandInDrawOrder() : kNone; }
// Null when the slot has no view. The position indexes _views directly, so it must be a real hand
// position.
PlayerCard* FightPlayerCardsManager::CardAt(ECardHandPosition position) {
    return Read([position](const auto& self) { return self._views[static_cast<std::size_t>(position)].Get(); },
                static_cast<PlayerCard*>(nullptr));
}

void FightPlayerCardsManager::Initialize() {
    With([](auto& self) { self.DestroyViews(); });
}

void FightPlayerCardsManager::RegisterCards(const std::vector<CardDataObjectPtr>& cards, Bug* bug, bool addToDeck) {
    for (const CardDataObjectPtr& card : cards) RegisterCard(card, bug, addToDeck);
}

void FightPlayerCardsManager::RegisterCard(const CardDataObjectPtr& card, Bug* bug, bool) {
    FightManager::Change([&](FightSim& sim) { sim.RegisterCard(true, card, engine::Ref<::Bug>(bug), -1); });
}

void FightPlayerCardsManager::UseEnergy(int amount) {
    FightManager::Change([amount](FightSim& sim) { sim.UseEnergy(true, amount); });
}

void FightPlayerCardsManager::AddEnergy(int amount) {
    FightManager::Change([amount](FightSim& sim) { sim.AddEnergy(true, amount); });
}

void FightPlayerCardsManager::Tap(PlayerCard& card) {
    const int slot = static_cast<int>(card.HandPosition());
    FightManager::Change([&](FightSim& sim) {
        // A view can stay on screen after its card has left the slot. Comparing the cards makes a
        // tap on such a view do nothing, where the slot number alone would play whichever card is
        // there now.
        if (sim.Hand(slot) == card.Data()) sim.PlayCard(slot);
    });
}

engine::Transform* FightPlayerCardsManager::Holder(ECardHandPosition position) const {
    switch (position) {
        case ECardHandPosition::Left: return _cardHolderLeft.Get();
        case ECardHandPosition::Right: return _cardHolderRight.Get();
        // Center lands here, as would any value other than Left and Right.
        default: return _cardHolderCenter.Get();
    }
}

void FightPlayerCardsManager::DrawFullHand() {
    FightManager::Change([](FightSim& sim) { sim.DrawFullHand(); });
}

void FightPlayerCardsManager::DestroyViews() {
    for (auto position : {ECardHandPosition::Left, ECardHandPosition::Center, ECardHandPosition::Right}) {
        engine::Transform* holder = Holder(position);
        if (!holder) continue;
        // Removes everything under the holder, including views _views no longer tracks. Counting
        // down keeps the remaining indexes valid even if a child leaves the list at once.
        for (int i = holder->childCount() - 1; i >= 0; --i) engine::Destroy(&holder->GetChild(i)->gameObject());
    }
    // Without this, CardAt could still hand out a view that is on its way out.
    for (auto& view : _views) view.Reset();
}

// Only the views go; the cards in the fight's hand are not touched.
void FightPlayerCardsManager::DestroyFullHand() {
    With([](auto& self) { self.DestroyViews(); });
}

void FightPlayerCardsManager::OnCardDrawn(int slot, const CardDataPtr& card) {
    With([&](auto& self) {
        const auto position = static_cast<ECardHandPosition>(slot);
        auto& current = self._views[static_cast<std::size_t>(slot)];
        // A slot can be drawn again before its old card has resolved; the old view then goes here,
        // so that two do not share a slot.
        if (current) engine::Destroy(&current->gameObject());
        PlayerCard* view = nullptr;
        if (self._cardTemplate) {
            engine::GameObject* go = engine::Instantiate(self._cardTemplate, self.Holder(position));
            view = go ? go->template GetComponentInChildren<PlayerCard>(true) : nullptr;
        }
        // Without a template, or with one that has no PlayerCard, a bare object takes its place,
        // so view is never null below.
        if (!view) {
            engine::GameObject* go = engine::GameObject::Create("PlayerCard", self.Holder(position));
            view = go->template AddComponent<PlayerCard>();
        }
        // The position is handed over with the card because Tap later reads it back from the view
        // to find the slot.
        view->Initialize(card, position);
        current = view;
    });
}

void FightPlayerCardsManager::OnCardPlayed(int slot) {
    With([slot](auto& self) {
        // The view keeps its slot while it plays, until OnCardResolved or a new draw removes it.
        if (PlayerCard* view = self._views[static_cast<std::size_t>(slot)].Get()) view->StartPlay();
    });
    // Runs whether or not the slot had a view, so the UI does not miss a play.
    FightUIManager::OnPlayerPlayedCard();
}

void FightPlayerCardsManager::OnCardResolved(int slot, const CardDataPtr& card) {
    With([&](auto& self) {
        // The card's own view (a discarded hand has taken it already).
        auto& view = self._views[static_cast<std::size_t>(slot)];
        // Say slot 1 plays card A and draws card B before A resolves: the view now shows B, so A's
        // resolving must leave it alone.
        if (!view || view->Data() != card) return;
        engine::Destroy(&view->gameObject());
        view.Reset();
    });
}

// The figures come from the fight, not the views, so without a fight they are all 0.
void FightPlayerCardsManager::DumpState(nlohmann::json& out) const {
    out["energy"] = Energy();
    out["deck"] = CurrentDeck().size();
    out["hand"] = CurrentHand().size();
    out["pool"] = CardsData().size();
}
