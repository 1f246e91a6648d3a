#pragma once
// The opponent's cards: it commits to one card drawn from its pile, waits until it can pay for
// it, shows it on the table for a moment, then plays it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/core/Singleton.h"
#include "game/fight/CardData.h"
#include "game/fight/FightCardPile.h"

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
    static void ResetEnergyTimer();
    static void ResetDeck();
    static void ChooseNextCard();
    static void UseEnergy(int amount);
    static void AddEnergy(int amount);
    static void CardPlayed();
    // One fight frame: the energy and, once it pays for it, the chosen card, while the fight runs
    // unpaused. The fight manager's frame calls it.
    static void Step(float dt);

    void DumpState(nlohmann::json& out) const override;

private:
    void PlayCard();

    FightCardPile _pile;
    CardDataPtr _nextCardData;
    engine::Ref<OpponentCard> _currentCard;
    FightEnergyMeter _energy;
};
