#pragma once
// The player's cards in the fight scene, as its fight (FightSim) holds them: the pool (the team's
// cards, then cards added during the fight), the draw pile, the hand of three fixed slots and the
// energy that pays for cards; here, the hand's card views, made and removed as the fight tells.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/core/Singleton.h"
#include "game/fight/CardData.h"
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
    // The hand's cards in the order they were drawn.
    static const std::vector<CardDataPtr>& CurrentHand();
    // The card views in the three slots (null where a slot has none).
    static PlayerCard* CardAt(ECardHandPosition position);

    // The hand's views go (a new fight scene).
    static void Initialize();
    static void RegisterCards(const std::vector<CardDataObjectPtr>& cards, Bug* bug, bool addToDeck);
    static void RegisterCard(const CardDataObjectPtr& card, Bug* bug, bool addToDeck);
    static void UseEnergy(int amount);
    static void AddEnergy(int amount);
    // A tap on `card`: the fight plays it when the energy covers it.
    static void Tap(PlayerCard& card);
    static void DrawFullHand();
    static void DestroyFullHand();

    // What the fight told of the hand.
    static void OnCardDrawn(int slot, const CardDataPtr& card);
    static void OnCardPlayed(int slot);
    static void OnCardResolved(int slot, const CardDataPtr& card);

    void DumpState(nlohmann::json& out) const override;

private:
    engine::Transform* Holder(ECardHandPosition position) const;
    void DestroyViews();

    std::vector<engine::Ref<PlayerCard>> _views{3};
};
