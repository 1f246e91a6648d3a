/*
 * Tests how cards are drawn, paid for and played, by tapping for the player and by waiting for the
 * opponent. Load gives each side one bug, so that bug's card list is the side's whole pool. Cost 0
 * makes a card playable at once and 99 keeps a side idle, which isolates the other side. A tap
 * only starts the play; effects and the replacement card come when the animation ends, so the
 * tests run half a second before looking.
 */
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "game/fight/FightUIManager.h"
#include "game/fight/OpponentCard.h"
#include "game/fight/PlayerCard.h"
#include "game/fight/PlayerCardCost.h"
#include "game/tournament/TournamentManager.h"

using namespace fighttest;
using Hand = FightPlayerCardsManager;
using Opp = FightOpponentCardsManager;

namespace {

class HandTest : public FightTest {
protected:
    // The cards must be made before this call. The third stat is energy: at its default of 1 a
    // point takes 50 seconds, so energy changes in these tests come from cards or from AddEnergy.
    void Load(std::vector<int> playerCards, std::vector<int> opponentCards, FightStats playerStats = {10, 10, 1}) {
        SetTeams({MakeBug(playerStats, std::move(playerCards))}, {MakeBug({10, 10, 1}, std::move(opponentCards))});
        LoadFight();
    }
    static PlayerCard* At(ECardHandPosition p) { return Hand::CardAt(p); }
};

TEST_F(HandTest, AThreeCardPoolIsReplacedByItselfAndReshuffles) {
    MakeCard(1, ECardCategory::Buff, 0, {});
    MakeCard(2, ECardCategory::Buff, 0, {});
    MakeCard(3, ECardCategory::Buff, 0, {});
    MakeCard(9, ECardCategory::Buff, 99, {});
    Load({1, 2, 3}, {9});
    FightManager::StartFight();
    EXPECT_EQ(Hand::CurrentHand().size(), 3u);
    EXPECT_EQ(Hand::DeckCount(), 0);
    // Kept as a pointer so that the later comparison asks for the same card instance, not just an
    // equal card. With all three cards in hand the deck is empty, and the card just played is the
    // only one that can fill the gap.
    const CardDataPtr centre = At(ECardHandPosition::Center)->Data();
    At(ECardHandPosition::Center)->Tap();
    Seconds(0.5);  // the play animation ends
    ASSERT_NE(At(ECardHandPosition::Center), nullptr);
    EXPECT_EQ(At(ECardHandPosition::Center)->Data(), centre);
    EXPECT_EQ(Hand::CurrentHand().size(), 3u);
}

TEST_F(HandTest, TappingWithoutEnoughEnergySaysNoAndDoubleTapsPayOnce) {
    MakeCard(1, ECardCategory::Buff, 3, {});
    MakeCard(9, ECardCategory::Buff, 99, {});
    Load({1, 1, 1}, {9});
    FightManager::StartFight();
    Hand::AddEnergy(2);
    At(ECardHandPosition::Left)->Tap();
    EXPECT_EQ(FightUIManager::NotEnoughCount(), 1);
    EXPECT_FALSE(At(ECardHandPosition::Left)->IsPlayed());
    EXPECT_EQ(Hand::Energy(), 2);
    // Energy is now 6. The first tap pays 3; the second meets a card already played and pays
    // nothing, so 3 are left and not 0.
    Hand::AddEnergy(4);
    At(ECardHandPosition::Left)->Tap();
    At(ECardHandPosition::Left)->Tap();
    EXPECT_EQ(Hand::Energy(), 3);
}

TEST_F(HandTest, EffectsRunOnlyAtTheEndOfThePlayAnimation) {
    MakeCard(1, ECardCategory::Knockback, 0, {Effect(ECardEffect::EnergyGain, 5)});
    MakeCard(9, ECardCategory::Buff, 99, {});
    Load({1, 1, 1}, {9});
    FightManager::StartFight();
    At(ECardHandPosition::Right)->Tap();
    // Two frames are well inside the animation. The gain of 5 must not show yet, although the card
    // was free and has already been accepted.
    Frames(2);
    EXPECT_EQ(Hand::Energy(), 0);
    Seconds(0.5);
    EXPECT_EQ(Hand::Energy(), 5);
}

TEST_F(HandTest, DiscardHandLeavesThreeNewCardsAndAddedCardsCanBeDrawn) {
    MakeCard(1, ECardCategory::Special, 0, {Effect(ECardEffect::DiscardHand)});
    MakeCard(2, ECardCategory::Buff, 0, {Effect(ECardEffect::AddWindBig)});
    // No bug carries this card. It has to be registered because the AddWindBig effect puts it into
    // the player's pool.
    MakeCard(104066, ECardCategory::Knockback, 0, {});
    MakeCard(9, ECardCategory::Buff, 99, {});
    Load({1, 2, 2, 2, 2}, {9});
    FightManager::StartFight();
    for (int round = 0; round < 8; ++round) {
        // Fetched anew in each round: the view in this place changes when a card is played or the
        // hand is thrown away, so an old pointer must not be kept.
        PlayerCard* card = At(ECardHandPosition::Left);
        ASSERT_NE(card, nullptr);
        card->Tap();
        Seconds(0.5);
        EXPECT_EQ(Hand::CurrentHand().size(), 3u);
        for (auto p : {ECardHandPosition::Left, ECardHandPosition::Center, ECardHandPosition::Right})
            EXPECT_NE(At(p), nullptr);
    }
    const auto& pool = Hand::CardsData();
    EXPECT_GT(std::count_if(pool.begin(), pool.end(), [](const CardDataPtr& c) { return c->DataObject->CardDataId() == 104066; }), 0);
}

TEST_F(HandTest, FreeCardsShowAFullCostFill) {
    // A cost of 0 is a case of its own, since the share is divided by the cost. Otherwise the
    // points held plus the progress to the next one count: (1 + 0.5) / 4 = 0.375.
    EXPECT_FLOAT_EQ(PlayerCardCost::FillFor(0, 0, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(PlayerCardCost::FillFor(4, 1, 0.5f), 0.375f);
}

TEST_F(HandTest, EnergyTimeFollowsTheEnergyStat) {
    MakeCard(1, ECardCategory::Buff, 9, {});
    Load({1, 1, 1}, {1}, {10, 10, 100});
    // 100^0.8 is about 39.8, so a point takes about 1.26 s and exactly one has arrived after 1.3
    // s. With energy 1 the power is 1 and the full 50 s remain.
    EXPECT_NEAR(Hand::EnergyTime(), 50.0f / std::pow(100.0f, 0.8f), 1e-4);
    EXPECT_NEAR(Opp::EnergyTime(), 50.0f, 1e-4);
    FightManager::StartFight();
    Seconds(1.3);
    EXPECT_EQ(Hand::Energy(), 1);
}

// Follows one card through its wait of two seconds: still lying there after 1.9, played after 2.1,
// gone half a second later. The deck then counts 1 because the second card is already on the table
// and the first is back in the pool.
TEST_F(HandTest, TheOpponentCommitsWaitsAndPlaysOneCardAtATime) {
    MakeCard(1, ECardCategory::Buff, 99, {});
    MakeCard(5, ECardCategory::Knockback, 0, {Effect(ECardEffect::Knockback, 1)});
    Load({1, 1, 1}, {5, 5});
    FightManager::StartFight();
    Frames(1);
    ASSERT_NE(Opp::CurrentCard(), nullptr);  // a free card goes down in the first running frame
    OpponentCard* first = Opp::CurrentCard();
    Seconds(1.9);
    EXPECT_EQ(Opp::CurrentCard(), first);  // still waiting: no second card
    EXPECT_FALSE(first->IsPlayed());
    Seconds(0.2);
    EXPECT_TRUE(first->IsPlayed());
    Seconds(0.5);
    EXPECT_EQ(Opp::DeckCount(), 1);  // the played card left the pile
    ASSERT_NE(Opp::CurrentCard(), nullptr);
    EXPECT_FALSE(Opp::CurrentCard()->IsPlayed());  // the next one waits again
}

TEST_F(HandTest, ACardOnTheTableWhenTheFightEndsIsNeverPlayed) {
    MakeCard(1, ECardCategory::Buff, 99, {});
    MakeCard(5, ECardCategory::Knockback, 0, {Effect(ECardEffect::EnergyGain, 3)});
    Load({1, 1, 1}, {5});
    FightManager::StartFight();
    Frames(1);
    ASSERT_NE(Opp::CurrentCard(), nullptr);
    FightManager::WinFight();
    // Longer than the two-second wait, so the card would have been played by now if the fight were
    // still on. Its gain of 3 would show in the energy.
    Seconds(3.0);
    EXPECT_FALSE(Opp::CurrentCard()->IsPlayed());
    EXPECT_EQ(Opp::Energy(), 0);
}

TEST_F(HandTest, OpponentWaitTimes) {
    // The first flag takes one second off the two, the second flag half a second, and together
    // they leave 0.5.
    EXPECT_FLOAT_EQ(OpponentCard::WaitTime(false, false), 2.0f);
    EXPECT_FLOAT_EQ(OpponentCard::WaitTime(false, true), 1.5f);
    EXPECT_FLOAT_EQ(OpponentCard::WaitTime(true, false), 1.0f);
    EXPECT_FLOAT_EQ(OpponentCard::WaitTime(true, true), 0.5f);
}

}  // namespace
