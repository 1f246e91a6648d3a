#pragma once
// The opponent's cards in the fight scene, as its fight (FightSim) holds them: it commits to one
// card drawn from its pile, waits until it can pay for it, shows it on the table for a moment,
// then plays it. Here, the card's view on the table, made, played and removed as the fight tells.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/core/Singleton.h"
#include "game/fight/CardData.h"

class OpponentCard;

class FightOpponentCardsManager : public Singleton<FightOpponentCardsManager> {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> _cardHolder;
    engine::Prefab _cardTemplate;

    static int Energy();
    static int DeckCount();
    static float EnergyTime();
    static const std::vector<CardDataPtr>& CardsData();
    static const std::vector<CardDataPtr>& CurrentDeck();
    static const CardDataPtr& NextCardData();
    static OpponentCard* CurrentCard();

    static void Initialize();
    static void RegisterCards(const std::vector<CardDataObjectPtr>& cards, Bug* bug, bool addToDeck);
    static void RegisterCard(const CardDataObjectPtr& card, Bug* bug, bool addToDeck);
    static void ChooseNextCard();
    static void UseEnergy(int amount);
    static void AddEnergy(int amount);

    // What the fight told of the opponent's card.
    static void OnCardShown(const CardDataPtr& card);
    static void OnCardPlayed();
    static void OnCardResolved();

    void DumpState(nlohmann::json& out) const override;

private:
    engine::Ref<OpponentCard> _currentCard;
};
