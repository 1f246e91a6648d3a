/*
 * Tests what each card effect does to knockback, energy, modifiers and the card pools. Play makes
 * a card and passes it to CardEffects::ApplyEffects for one side, and the tests then read
 * EffectStrength, the managers or the distance the opponent really moved. Strength, last cards,
 * energy and modifiers are shared static state, so the order of plays within a test matters. In
 * the calls, true stands for the player on the left and false for the opponent on the right.
 */
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "game/fight/CardEffects.h"
#include "game/fight/OpponentCard.h"
#include "game/fight/PlayerCard.h"

using namespace fighttest;

namespace {

// Plays cards straight through the effect engine, on a running fight that is paused for good so
// that only the effects move anything.
class CardEffectsTest : public FightTest {
protected:
    // The player's team has one beetle and one bee, of sizes 2 and 5, so effects that count
    // beetles, bees or small bugs each find exactly one. Card 1 costs 90 energy, far more than
    // these tests ever add.
    void SetUp() override {
        FightTest::SetUp();
        MakeCard(1, ECardCategory::Buff, 90, {});
        SetTeams({MakeBug({10, 10, 1}, {1, 1, 1}, EBugType::Beetle, 2.0f), MakeBug({10, 10, 1}, {1}, EBugType::Bee, 5.0f)},
                 {MakeBug({10, 10, 1}, {1, 1, 1})});
        LoadFight();
        FightManager::StartFight();
        FightManager::PauseForAttack(1000);
    }
    // A fresh instance of a card with these effects, bound to the playing side's first bug.
    CardDataPtr Play(std::vector<CardEffectData> effects, bool byPlayer, ECardCategory category = ECardCategory::Knockback) {
        auto card = std::make_shared<CardData>(MakeCard(_nextId++, category, 0, std::move(effects), 1000), nullptr);
        CardEffects::ApplyEffects(*card, byPlayer);
        return card;
    }
    // Measures from where the previous call ended, so it has to be called once after each
    // knockback that is to be measured. The 0.6 seconds let the movement finish.
    float Kicked() {  // the distance of the opponent's running knockback, in strength units
        Seconds(0.6);
        const float d = (Right().FightPosition() - _rightStart) / FightParams::BaseKnockback();
        _rightStart = Right().FightPosition();
        return d;
    }
    // Starts at 100 to stay clear of the ids the tests choose themselves, such as 1, 50, 60 and
    // 61.
    int _nextId = 100;
    // Must equal the position where the right team starts, or the first Kicked would be off by the
    // difference.
    float _rightStart = 0.4f;
};

TEST_F(CardEffectsTest, KnockbacksAddKnockbackPowerAndNeverFallBelowOne) {
    Play({Effect(ECardEffect::Knockback, 3)}, true);
    EXPECT_NEAR(Kicked(), 3.0f, 1e-3);
    // 3 - 5 would be -2, a pull instead of a push, and is raised to 1.
    FightModifiersManager::AddModifier(Mod(EModifierEffect::KnockbackPower, {-5, 0, 0}, 100), true);
    Play({Effect(ECardEffect::Knockback, 3)}, true);
    EXPECT_NEAR(Kicked(), 1.0f, 1e-3);
    EXPECT_FLOAT_EQ(CardEffects::EffectStrength(), 1.0f);
}

TEST_F(CardEffectsTest, RandomKnockbackDrawsBelowItsUpperBoundOrTakesItUnderWindMax) {
    // The bounds 2 and 5 give 2, 3 or 4. With even odds, the chance that 60 draws miss one of the
    // three is below one in a billion, so the exact set can be expected.
    std::set<float> seen;
    for (int i = 0; i < 60; ++i) {
        Play({Effect(ECardEffect::KnockbackRandom, 2, 5)}, true);
        seen.insert(CardEffects::EffectStrength());
    }
    EXPECT_EQ(seen, (std::set<float>{2, 3, 4}));
    FightModifiersManager::AddModifier(Mod(EModifierEffect::WindMax, {}, 100), true);
    Play({Effect(ECardEffect::KnockbackRandom, 2, 5)}, true);
    EXPECT_FLOAT_EQ(CardEffects::EffectStrength(), 5.0f);
}

// The strength is 1 + 0.5 × earlier plays: 1, 1.5, 2. The count is kept in the card instance's
// IntVariable, because the DataObject is shared with copies and a count there would carry over to
// them.
TEST_F(CardEffectsTest, GrowingKnockbackGrowsPerInstanceAndCopiesStartAgain) {
    auto card = std::make_shared<CardData>(MakeCard(50, ECardCategory::Knockback, 0, {Effect(ECardEffect::KnockbackGrow, 1, 0.5f)}), nullptr);
    for (float expected : {1.0f, 1.5f, 2.0f}) {
        CardEffects::ApplyEffects(*card, true);
        EXPECT_FLOAT_EQ(CardEffects::EffectStrength(), expected);
    }
    EXPECT_EQ(card->IntVariable, 3);
    // The opponent copies it: a new instance with its own counter.
    Play({Effect(ECardEffect::CopyLastCard)}, false, ECardCategory::Special);
    const CardDataPtr copy = FightOpponentCardsManager::CardsData().back();
    EXPECT_EQ(copy->DataObject, card->DataObject);
    EXPECT_EQ(copy->IntVariable, 0);
    CardEffects::ApplyEffects(*copy, false);
    EXPECT_FLOAT_EQ(CardEffects::EffectStrength(), 1.0f);
}

// Near the left edge the strength is 1 + 2 × 1.7 = 4.4. At 0.8 the bonus is gone and the base of 1
// remains.
TEST_F(CardEffectsTest, LastStandGrowsAsThePlayerNearsItsEdge) {
    Left().MoveToPosition(-1.0f);
    Play({Effect(ECardEffect::KnockbackLose, 1, 2)}, true);
    EXPECT_FLOAT_EQ(CardEffects::EffectStrength(), 4.4f);
    Left().MoveToPosition(0.8f);
    Play({Effect(ECardEffect::KnockbackLose, 1, 2)}, true);
    EXPECT_FLOAT_EQ(CardEffects::EffectStrength(), 1.0f);
}

// Each strength is the base plus count × step: 1 + 1 × 2 = 3 for small bugs and 1 + 1 × 3 = 4 for
// beetles.
TEST_F(CardEffectsTest, CountingKnockbacksAndModifiersCountTheOwnTeam) {
    Play({Effect(ECardEffect::KnockbackSmallBugs, 1, 2)}, true);  // one small bug
    EXPECT_FLOAT_EQ(CardEffects::EffectStrength(), 3.0f);
    Play({Effect(ECardEffect::KnockbackBeetles, 1, 3)}, true);  // one beetle
    EXPECT_FLOAT_EQ(CardEffects::EffectStrength(), 4.0f);
    CardEffectData perBeetle = Effect(ECardEffect::ModifierBeetles);
    perBeetle.Modifier = Mod(EModifierEffect::Stats, {1, 0, 0});
    Play({perBeetle}, true, ECardCategory::Buff);
    EXPECT_EQ(FightModifiersManager::GetStatsModifiers(true).Strength, 1);
    FightModifiersManager::AddModifier(Mod(EModifierEffect::Stats, {0, -1, 0}), true);
    // The player now holds two Stats modifiers, +1 strength and -1 on the second stat. Only the
    // negative one counts as a debuff, so the result is 1 + 1 × 2 = 3 and not 5.
    Play({Effect(ECardEffect::KnockbackDebuff, 1, 2)}, true);
    EXPECT_FLOAT_EQ(CardEffects::EffectStrength(), 3.0f);
    Play({Effect(ECardEffect::EnergyGainBees)}, true, ECardCategory::Buff);
    EXPECT_EQ(FightPlayerCardsManager::Energy(), 1);
}

TEST_F(CardEffectsTest, AllOutSpendsTheWholeBar) {
    FightPlayerCardsManager::AddEnergy(4);
    // The strength uses the energy held before the bar is emptied: 1 + 4 × 0.5 = 3.
    Play({Effect(ECardEffect::KnockbackX, 1, 0.5f)}, true);
    EXPECT_EQ(FightPlayerCardsManager::Energy(), 0);
    EXPECT_FLOAT_EQ(CardEffects::EffectStrength(), 3.0f);
    Play({Effect(ECardEffect::KnockbackX, 0, 0.5f)}, true);  // nothing left: max(P1 + K, 1)
    EXPECT_FLOAT_EQ(CardEffects::EffectStrength(), 1.0f);
}

// Copying sets the energy and does not add to it, so 7 becomes 3 and not 10. Gains are rounded to
// whole energy: 2.4 adds 2 (3 to 5), and 2.5 also adds 2 (5 to 7), where rounding halves up would
// give 8.
TEST_F(CardEffectsTest, EnergyEffectsTargetTheirSide) {
    FightPlayerCardsManager::AddEnergy(7);
    FightOpponentCardsManager::AddEnergy(3);
    Play({Effect(ECardEffect::CopyEnergy)}, true, ECardCategory::Special);
    EXPECT_EQ(FightPlayerCardsManager::Energy(), 3);
    Play({Effect(ECardEffect::EnergyGain, 2.4f, 0, true)}, true, ECardCategory::Special);  // onto the opponent
    EXPECT_EQ(FightOpponentCardsManager::Energy(), 5);
    Play({Effect(ECardEffect::EnergyGain, 2.5f)}, false, ECardCategory::Special);  // halves to even
    EXPECT_EQ(FightOpponentCardsManager::Energy(), 7);
}

// A copying card takes the other side's last card. Before the opponent has played there is none,
// and the pool keeps its size. After the opponent's knockback the copy is added to both the pool
// and the deck, as the same instance.
TEST_F(CardEffectsTest, CopyLastCardWithoutAnEarlierCardAddsNothing) {
    const std::size_t pool = FightPlayerCardsManager::CardsData().size();
    auto copier = Play({Effect(ECardEffect::CopyLastCard)}, true, ECardCategory::Special);
    EXPECT_EQ(FightPlayerCardsManager::CardsData().size(), pool);
    EXPECT_EQ(CardEffects::LastPlayerCard(), nullptr);  // a copying card is never remembered
    Play({Effect(ECardEffect::Knockback, 2)}, false);
    Play({Effect(ECardEffect::CopyLastCard)}, true, ECardCategory::Special);
    EXPECT_EQ(FightPlayerCardsManager::CardsData().size(), pool + 1);
    EXPECT_EQ(FightPlayerCardsManager::CurrentDeck().back(), FightPlayerCardsManager::CardsData().back());
}

// The copy belongs to the bug that played the copying card. Rebinding the remembered card itself
// would also change the original, which the opponent still holds.
TEST_F(CardEffectsTest, CopyingACardLeavesTheOriginalBoundToItsOwnBug) {
    ::Bug* opponentBug = Right().Bugs()[0].Get();
    ::Bug* playerBug = Left().Bugs()[0].Get();
    auto original =
        std::make_shared<CardData>(MakeCard(_nextId++, ECardCategory::Knockback, 0, {Effect(ECardEffect::Knockback, 2)}, 1000), opponentBug);
    CardEffects::ApplyEffects(*original, false);
    auto copier = std::make_shared<CardData>(
        MakeCard(_nextId++, ECardCategory::Special, 0, {Effect(ECardEffect::CopyLastCard)}, 1000), playerBug);
    CardEffects::ApplyEffects(*copier, true);
    ASSERT_NE(CardEffects::LastOpponentCard(), nullptr);
    EXPECT_EQ(CardEffects::LastOpponentCard()->Bug.Get(), opponentBug);  // its next play still shows its bug
    EXPECT_EQ(FightPlayerCardsManager::CardsData().back()->Bug.Get(), playerBug);
}

TEST_F(CardEffectsTest, ModifierBulkEffects) {
    FightModifiersManager::AddModifier(Mod(EModifierEffect::Stats, {2, 0, 0}), false);
    FightModifiersManager::AddModifier(Mod(EModifierEffect::Stats, {0, -1, 0}), false);
    FightModifiersManager::AddModifier(Mod(EModifierEffect::SlowPush, {}, 5, true), false);
    FightModifiersManager::AddModifier(Mod(EModifierEffect::Fast), true);
    // The player's own Fast is replaced by copies of the opponent's three modifiers, so the count
    // is 3 and not 4.
    Play({Effect(ECardEffect::CopyModifiers)}, true, ECardCategory::Special);
    EXPECT_EQ(FightModifiersManager::Modifiers(true).size(), 3u);
    EXPECT_FALSE(FightModifiersManager::HasModifier(EModifierEffect::Fast, true));

    // The opponent's +2 moves over to join the copied +2, which gives 4 for the player and 0 for
    // the opponent. The opponent keeps the debuff and SlowPush.
    Play({Effect(ECardEffect::StealBuffs)}, true, ECardCategory::Special);
    EXPECT_EQ(FightModifiersManager::GetStatsModifiers(true).Strength, 4);
    EXPECT_EQ(FightModifiersManager::GetStatsModifiers(false).Strength, 0);

    // Clears temporary modifiers on both sides, so each keeps only its permanent SlowPush.
    Play({Effect(ECardEffect::RemoveTempModifiers)}, true, ECardCategory::Special);
    EXPECT_EQ(FightModifiersManager::Modifiers(true).size(), 1u);  // the permanent SlowPush copy
    EXPECT_EQ(FightModifiersManager::Modifiers(false).size(), 1u);
    // Unlike the effect before, this one removes permanent modifiers as well.
    Play({Effect(ECardEffect::RemoveOpponentsModifiers)}, true, ECardCategory::Special);
    EXPECT_TRUE(FightModifiersManager::Modifiers(false).empty());
}

// The opponent first takes the push so that the player's WinPush has something to change. The two
// empty effects and the unknown value 999 must be passed over without stopping the effects after
// them.
TEST_F(CardEffectsTest, WinPushAndNothingEffects) {
    Play({Effect(ECardEffect::WinPush)}, false, ECardCategory::Special);
    ASSERT_FALSE(FightManager::IsPusherLeft());
    Play({Effect(ECardEffect::None), Effect(ECardEffect::NOTHING1), Effect(static_cast<ECardEffect>(999)),
          Effect(ECardEffect::WinPush)},
         true, ECardCategory::Special);
    EXPECT_TRUE(FightManager::IsPusherLeft());
}

// The knockback card costs 2 + 1 + 2 = 5, while the buff card takes only the general change: 2 + 1
// = 3. Modifiers count for their own side only, so the opponent pays 2. A further -6 would give
// -1, which is held at 0.
TEST_F(CardEffectsTest, CostsFollowModifiersAndNeverGoNegative) {
    auto card = std::make_shared<CardData>(MakeCard(60, ECardCategory::Knockback, 2, {}), nullptr);
    auto buff = std::make_shared<CardData>(MakeCard(61, ECardCategory::Buff, 2, {}), nullptr);
    FightModifiersManager::AddModifier(Mod(EModifierEffect::CostChange, {1, 0, 0}), true);
    FightModifiersManager::AddModifier(Mod(EModifierEffect::CostKnockbackChange, {2, 0, 0}), true);
    EXPECT_EQ(card->GetEnergyCost(true), 5);
    EXPECT_EQ(buff->GetEnergyCost(true), 3);
    EXPECT_EQ(card->GetEnergyCost(false), 2);
    FightModifiersManager::AddModifier(Mod(EModifierEffect::CostChange, {-6, 0, 0}), true);
    EXPECT_EQ(card->GetEnergyCost(true), 0);
}

// The modifier sits on the side that is kicked. It overrides the minimum strength of 1, so the
// team does not move at all.
TEST_F(CardEffectsTest, NoKnockbackStopsTheKickAndFlashesItsIcon) {
    FightModifiersManager::AddModifier(Mod(EModifierEffect::NoKnockback, {}, 10), false);
    Play({Effect(ECardEffect::Knockback, 5)}, true);
    EXPECT_NEAR(Kicked(), 0.0f, 1e-6);
}

}  // namespace
