/*
 * Plays complete fights with no human input and checks that they finish, that equal teams and an
 * equal seed give equal results, and that card valuation puts a stronger card above a weaker one.
 * SetUp registers three cards and builds both teams. The tests then pass those teams straight to
 * the tool, so they never load the fight scene themselves.
 */
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "game/bot/BalanceTool.h"
#include "game/bot/FightBot.h"

using namespace fighttest;

namespace {

class FightBotTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        MakeCard(1, ECardCategory::Knockback, 2, {Effect(ECardEffect::Knockback, 3)}, 0.5f);
        MakeCard(2, ECardCategory::Knockback, 1, {Effect(ECardEffect::KnockbackRandom, 1, 4)}, 0.5f);
        MakeCard(3, ECardCategory::Buff, 2, {ModifierEffect(Mod(EModifierEffect::Stats, {1, 1, 0}, 8))}, 0.5f);
        _player = {MakeBug({12, 10, 30}, {1, 2, 3})};
        // The player's side stays empty because `_player` goes to the tool as an argument; this
        // call is needed for `_opponent`.
        SetTeams({}, {MakeBug({10, 10, 20}, {1, 2, 3})});
    }
    std::vector<BugDataPtr> _player;
};

TEST_F(FightBotTest, AWholeFightFinishesAndIsTheSameForTheSameSeed) {
    const auto a = BalanceTool::RunFight(_player, _opponent, 7);
    ASSERT_TRUE(a.finished);
    EXPECT_GT(a.fightTime, 3.0f);
    const auto b = BalanceTool::RunFight(_player, _opponent, 7);
    EXPECT_EQ(a.won, b.won);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_FLOAT_EQ(a.fightTime, b.fightTime);
}

TEST_F(FightBotTest, TheBotPrefersStrongerCards) {
    const auto& cards = BugsManager::Cards();
    ASSERT_GE(cards.size(), 3u);
    EXPECT_GT(FightBot::CardValue(*cards[0]), FightBot::CardValue(*cards[2]));
    const auto summary = BalanceTool::Run(_player, _opponent, 4);
    EXPECT_EQ(summary.fights, 4);
    EXPECT_GT(summary.meanFightTime, 0.0f);
}

}  // namespace
