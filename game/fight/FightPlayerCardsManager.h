#pragma once
// The player's cards in a fight: the pool (the team's cards, then cards added during the fight),
// the draw pile, the hand of three fixed slots and the energy that pays for cards.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/core/Singleton.h"
#include "game/fight/CardData.h"
#include "game/fight/FightCardPile.h"
#include "game/fight/ECardHandPosition.h"

class PlayerCard;

class FightPlayerCardsManager : public Singleton<FightPlayerCardsManager> {
public:
    // Set in the scene. The template builds one PlayerCard view under the given holder.
    engine::Ref<engine::Transform> _cardHolderLeft;
    engine::Ref<engine::Transform> _cardHolderCenter;
    engine::Ref<engine::Transform> _cardHolderRight;
    engine::Prefab _cardTemplate;

    static int Energy();
    static int DeckCount();
    static float EnergyFillRatio();
    static float EnergyTime();
    static const std::vector<CardDataPtr>& CardsData();
    static const std::vector<CardDataPtr>& CurrentDeck();
    static const std::vector<CardDataPtr>& CurrentHand();
    // The card views in the three slots (null where a slot has none).
    static PlayerCard* CardAt(ECardHandPosition position);

    static void Initialize();
    static void RegisterCards(const std::vector<CardDataObjectPtr>& cards, Bug* bug, bool addToDeck);
    static void RegisterCard(const CardDataObjectPtr& card, Bug* bug, bool addToDeck);
    static void ResetEnergyTimer();
    static void ResetDeck();
    static void UseEnergy(int amount);
    static void AddEnergy(int amount);
    static void CardPlayed(PlayerCard& card);
    static void DrawFullHand();
    static void DestroyFullHand();

    // One fight frame: the energy, while the fight runs unpaused. The fight manager's frame calls it.
    static void Step(float dt);
    void TickEnergy(float dt);

    void DumpState(nlohmann::json& out) const override;

private:
    void DrawCard(ECardHandPosition position);
    engine::Transform* Holder(ECardHandPosition position) const;

    FightCardPile _pile;
    std::vector<CardDataPtr> _currentHand;
    std::vector<engine::Ref<PlayerCard>> _views{3};
    FightEnergyMeter _energy;
};
