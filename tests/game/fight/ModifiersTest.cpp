/*
 * Tests the timed modifiers each side carries: stacking, expiry, removal by kind, recharging and
 * copying. The bool in the calls picks the side, true for the player. SetUp loads a fight but does
 * not start it, and timers run all the same, so most tests only add modifiers and let time pass.
 */
#include <gtest/gtest.h>

#include "FightFixture.h"

using namespace fighttest;
using M = FightModifiersManager;

namespace {

class ModifiersTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        MakeCard(1, ECardCategory::Buff, 90, {});
        SetTeams({MakeBug({10, 10, 1}, {1, 1, 1})}, {MakeBug({10, 10, 1}, {1, 1, 1})});
        LoadFight();
    }
};

// The two run out at 1.0 s and 1.5 s. The checks at 1.1 and 1.6 s find one left and then none, so
// adding an equal modifier neither merges with the first nor renews it.
TEST_F(ModifiersTest, EqualModifiersStackAndExpireIndependently) {
    M::AddModifier(Mod(EModifierEffect::Stats, {1, 0, 0}, 1), true);
    Seconds(0.5);
    M::AddModifier(Mod(EModifierEffect::Stats, {1, 0, 0}, 1), true);
    EXPECT_EQ(M::GetStatsModifiers(true).Strength, 2);
    Seconds(0.6);
    EXPECT_EQ(M::GetStatsModifiers(true).Strength, 1);
    Seconds(0.5);
    EXPECT_EQ(M::GetStatsModifiers(true).Strength, 0);
}

TEST_F(ModifiersTest, BuffsAndDebuffsByStatSum) {
    M::AddModifier(Mod(EModifierEffect::Stats, {1, -1, 0}), true);  // sum 0: a buff
    M::AddModifier(Mod(EModifierEffect::Stats, {0, 0, -1}), true);
    M::AddModifier(Mod(EModifierEffect::SlowPush), true);
    // SlowPush and CostChange are neither buff nor debuff. Of the four modifiers one falls to
    // RemoveDebuffs and one to RemoveBuffs, and these two remain.
    M::AddModifier(Mod(EModifierEffect::CostChange, {-1, 0, 0}), true);
    EXPECT_EQ(M::GetDebuffCount(true), 1);
    M::RemoveDebuffs(true);
    EXPECT_EQ(M::Modifiers(true).size(), 3u);
    M::RemoveBuffs(true);
    EXPECT_EQ(M::Modifiers(true).size(), 2u);
    EXPECT_TRUE(M::HasModifier(EModifierEffect::SlowPush, true));
    EXPECT_EQ(M::GetCostModifiers(true, false), -1);
}

TEST_F(ModifiersTest, PausesFreezeTimersAndRechargeRestoresThem) {
    M::AddModifier(Mod(EModifierEffect::Fast, {}, 5), true);
    M::AddModifier(Mod(EModifierEffect::NoLose, {}, 5, true), true);
    FightManager::StartFight();
    Seconds(4.0);
    FightManager::PauseForAttack(3.0f);
    // About one second of the five is left. The pause outlasts the next 2.5 s, so the timer must
    // read the same before the recharge fills it to 5.
    const float left = M::Modifiers(true)[0]->Timer();
    Seconds(2.5);
    EXPECT_FLOAT_EQ(M::Modifiers(true)[0]->Timer(), left);
    M::RechargeModifiers(true);
    EXPECT_FLOAT_EQ(M::Modifiers(true)[0]->Timer(), 5.0f);
    EXPECT_FLOAT_EQ(M::Modifiers(true)[1]->IconFillAmount(), 1.0f);
}

TEST_F(ModifiersTest, CopiesStartWithAFullTimer) {
    M::AddModifier(Mod(EModifierEffect::Fast, {}, 5), false);
    Seconds(3.0);
    // Clears the player's side so that the single entry found afterwards must be the copy. It
    // starts at 5 although the original has only 2 s left, and it is an object of its own.
    M::RemoveAllModifiers(true);
    M::CopyModifiers(true);
    ASSERT_EQ(M::Modifiers(true).size(), 1u);
    EXPECT_FLOAT_EQ(M::Modifiers(true)[0]->Timer(), 5.0f);
    EXPECT_NE(M::Modifiers(true)[0], M::Modifiers(false)[0]);
}

TEST_F(ModifiersTest, TimersRunOutAfterTheFightAndIconsGoWithThem) {
    M::AddModifier(Mod(EModifierEffect::Fast, {}, 0.5f), false);
    ASSERT_EQ(FightManager::IsFightOngoing(), false);
    Seconds(0.6);
    EXPECT_TRUE(M::Modifiers(false).empty());
}

}  // namespace
