#include "game/fight/FightPlayerCardsManager.h"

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
#include "game/fight/PlayerCard.h"

namespace {
const std::vector<CardDataPtr> kNone;
}

int FightPlayerCardsManager::Energy() {
    return Read([](const auto& self) { return self._energy.Points(); }, 0);
}
int FightPlayerCardsManager::DeckCount() {
    return Read([](const auto& self) { return static_cast<int>(self._pile.Deck().size()); }, 0);
}
float FightPlayerCardsManager::EnergyTime() {
    const FightTeam* team = FightTeamsManager::PlayerTeam();
    return FightParams::EnergyTime(true, false, team ? team->Stats().Energy : 1);
}
float FightPlayerCardsManager::EnergyFillRatio() {
    return Read([](const auto& self) { return 1.0f - self._energy.Timer() / EnergyTime(); }, 0.0f);
}
const std::vector<CardDataPtr>& FightPlayerCardsManager::CardsData() {
    return Read([](const auto& self) -> const auto& { return self._pile.Pool(); }, kNone);
}
const std::vector<CardDataPtr>& FightPlayerCardsManager::CurrentDeck() {
    return Read([](const auto& self) -> const auto& { return self._pile.Deck(); }, kNone);
}
const std::vector<CardDataPtr>& FightPlayerCardsManager::CurrentHand() {
    return Read([](const auto& self) -> const auto& { return self._currentHand; }, kNone);
}
PlayerCard* FightPlayerCardsManager::CardAt(ECardHandPosition position) {
    return Read([position](const auto& self) { return self._views[static_cast<std::size_t>(position)].Get(); },
                static_cast<PlayerCard*>(nullptr));
}

void FightPlayerCardsManager::Initialize() {
    With([](auto& self) {
        self._energy.Clear();
        self._pile.Clear();
        self._currentHand.clear();
        DestroyFullHand();
    });
}

void FightPlayerCardsManager::RegisterCards(const std::vector<CardDataObjectPtr>& cards, Bug* bug, bool addToDeck) {
    for (const CardDataObjectPtr& card : cards) RegisterCard(card, bug, addToDeck);
}

void FightPlayerCardsManager::RegisterCard(const CardDataObjectPtr& card, Bug* bug, bool addToDeck) {
    With([&](auto& self) {
        if (!self._pile.Register(card, bug, addToDeck)) engine::Log::Warning("FightPlayerCardsManager: 卡片不存在");
    });
}

void FightPlayerCardsManager::ResetEnergyTimer() {
    With([](auto& self) { self._energy.ResetTimer(EnergyTime); });
}

void FightPlayerCardsManager::ResetDeck() {
    With([](auto& self) { self._pile.ResetDeck(self._currentHand); });
}

void FightPlayerCardsManager::UseEnergy(int amount) {
    With([amount](auto& self) { self._energy.Use(amount); });
    FightUIManager::OnPlayerEnergyChanged(true);
}

void FightPlayerCardsManager::AddEnergy(int amount) {
    With([amount](auto& self) { self._energy.Add(amount); });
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
    if (_pile.Deck().empty()) {
        ResetDeck();
        FightAudio::PlaySound(ESoundName::FightDeckShuffle);
    }
    CardDataPtr card = _pile.DrawRandom(true);
    if (!card) {
        engine::Log::Error("FightPlayerCardsManager: 没有可以抽的卡片");
        return;
    }
    _currentHand.push_back(card);

    PlayerCard* view = nullptr;
    if (_cardTemplate) {
        engine::GameObject* go = engine::Instantiate(_cardTemplate, Holder(position));
        view = go ? go->GetComponentInChildren<PlayerCard>(true) : nullptr;
    }
    if (!view) {
        engine::GameObject* go = engine::GameObject::Create("PlayerCard", Holder(position));
        view = go->AddComponent<PlayerCard>();
    }
    view->Initialize(card, position);
    _views[static_cast<std::size_t>(position)] = view;

    if (_pile.Deck().empty()) {
        ResetDeck();
        FightAudio::PlaySound(ESoundName::FightDeckShuffle);
    }
    FightUIManager::OnPlayerDeckCountChanged();
}

void FightPlayerCardsManager::DrawFullHand() {
    With([](auto& self) {
        for (auto position : {ECardHandPosition::Left, ECardHandPosition::Center, ECardHandPosition::Right}) {
            self.DrawCard(position);
        }
    });
}

void FightPlayerCardsManager::DestroyFullHand() {
    With([](auto& self) {
        for (auto position : {ECardHandPosition::Left, ECardHandPosition::Center, ECardHandPosition::Right}) {
            engine::Transform* holder = self.Holder(position);
            if (!holder) continue;
            for (int i = holder->childCount() - 1; i >= 0; --i) engine::Destroy(&holder->GetChild(i)->gameObject());
        }
        for (auto& view : self._views) view.Reset();
        self._currentHand.clear();
    });
}

void FightPlayerCardsManager::CardPlayed(PlayerCard& card) {
    With([&card](auto& self) {
        const CardDataPtr data = card.Data();
        const bool discards = data && data->FirstEffectIs(ECardEffect::DiscardHand);
        if (FightManager::IsFightOngoing() && data) {
            CardEffects::ApplyEffects(*data, true);
            CardEffects::ApplyAnimationsAndFX(*data, true);
        }
        // A discard has already replaced the whole hand, this card included.
        if (discards) return;
        auto it = std::find(self._currentHand.begin(), self._currentHand.end(), data);
        if (it != self._currentHand.end()) self._currentHand.erase(it);
        const ECardHandPosition position = card.HandPosition();
        auto& view = self._views[static_cast<std::size_t>(position)];
        if (view.Get() == &card) view.Reset();
        self.DrawCard(position);
        engine::Destroy(&card.gameObject());
    });
}

void FightPlayerCardsManager::TickEnergy(float dt) {
    if (_energy.Tick(dt, EnergyTime)) FightUIManager::OnPlayerEnergyChanged(false);
}

void FightPlayerCardsManager::Step(float dt) {
    if (!FightManager::IsFightOngoing() || FightManager::IsFightPaused()) return;
    With([dt](auto& self) { self.TickEnergy(dt); });
}

void FightPlayerCardsManager::DumpState(nlohmann::json& out) const {
    out["energy"] = _energy.Points();
    out["deck"] = _pile.Deck().size();
    out["hand"] = _currentHand.size();
    out["pool"] = _pile.Pool().size();
}
