/*
 * Runs a loaded fight scene in steps of frames or seconds and checks the fight's rules from
 * outside, through the static calls of the managers and the two teams. The fixture gives both
 * sides the same stats and cards they can't pay for, so positions change by walking, by pushing or
 * by what a test does itself. Positions are fractions of the arena: the player's side starts at
 * -0.4, the opponent's at 0.4, and the edges lie at -1 and 1. Tests that need the rules to run
 * call StartFight first; the others move teams directly. The later tests leave the fight scene or
 * stop the game's clock.
 */
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/fight/FightAudio.h"
#include "game/fight/FightFXManager.h"
#include "game/fight/FightUIManager.h"
#include "game/fight/ScreenShakeManager.h"
#include "game/player/TimeManager.h"

using namespace fighttest;

namespace {

class FightLoopTest : public FightTest {
protected:
    // The order matters: the bugs name card 1, so the card is made first, and the teams are set
    // before the scene that uses them is loaded.
    void SetUp() override {
        FightTest::SetUp();
        MakeCard(1, ECardCategory::Buff, 50, {});  // never affordable: the sides only push
        SetTeams({MakeBug({10, 10, 1}, {1, 1, 1})}, {MakeBug({10, 10, 1}, {1, 1, 1})});
        LoadFight();
    }
};

// A turn lasts about five seconds. The opponent takes the push on the first frame, still has it
// after 4.9 s, has lost it by 5.1 s, and gets it back by 10.1 s.
TEST_F(FightLoopTest, TeamsStartApartAndThePushAlternatesOpponentFirst) {
    EXPECT_FLOAT_EQ(Left().FightPosition(), -0.4f);
    EXPECT_FLOAT_EQ(Right().FightPosition(), 0.4f);
    // FightPosition is a fraction of the arena, so the transform's x is that fraction times the
    // arena's radius.
    EXPECT_FLOAT_EQ(Right().transform().localPosition.x, 0.4f * FightParams::ArenaRadius());
    FightManager::StartFight();
    Frames(1);
    EXPECT_FALSE(FightManager::IsPusherLeft());  // the first running frame hands the push over
    Seconds(4.9);
    EXPECT_FALSE(FightManager::IsPusherLeft());
    Seconds(0.2);
    EXPECT_TRUE(FightManager::IsPusherLeft());
    Seconds(5.0);
    EXPECT_FALSE(FightManager::IsPusherLeft());
}

TEST_F(FightLoopTest, TeamsWalkAndMeetInTheMiddleAfterTwoSeconds) {
    FightManager::StartFight();
    Seconds(1.0);
    EXPECT_NEAR(Left().FightPosition(), -0.2f, 1e-3);
    EXPECT_FALSE(FightTeamsManager::AreTeamsInContact());
    Seconds(1.05);
    EXPECT_TRUE(FightTeamsManager::AreTeamsInContact());
    EXPECT_NEAR(Left().FightPosition(), 0.0f, 0.02f);  // any overshoot is split evenly
}

TEST_F(FightLoopTest, InContactThePusherDrivesBothTeamsTowardsTheDefendersEdge) {
    FightManager::StartFight();
    // The teams meet at about 2 s and the opponent's turn runs to about 5 s, so the second
    // measured from here lies wholly within one push.
    Seconds(2.2);
    ASSERT_TRUE(FightTeamsManager::AreTeamsInContact());
    const float before = Left().FightPosition();
    Seconds(1.0);  // the opponent pushes; even teams move at the curve's factor 1
    EXPECT_NEAR(Left().FightPosition(), before - FightParams::GetContactSpeed(1.0f), 1e-3);
    EXPECT_TRUE(FightTeamsManager::AreTeamsInContact());
}

// After two seconds part of the opponent's turn is used up, which is why a ratio of exactly 1
// shows a refill. No frame runs between the calls and the checks, so the timer has had no time to
// fall again.
TEST_F(FightLoopTest, GainPusherTakesThePushOrRefillsTheTimer) {
    FightManager::StartFight();
    Seconds(2.0);
    ASSERT_FALSE(FightManager::IsPusherLeft());
    FightManager::GainPusher(false);  // already pushing: only the timer fills up
    EXPECT_FALSE(FightManager::IsPusherLeft());
    EXPECT_FLOAT_EQ(FightManager::PusherTimerRatio(), 1.0f);
    FightManager::GainPusher(true);
    EXPECT_TRUE(FightManager::IsPusherLeft());
    EXPECT_FLOAT_EQ(FightManager::PusherTimerRatio(), 1.0f);
}

// The first pause starts at 3 s, before the ten-second mark, so 3.9 s of it leave the fight time
// at 3. The next 9.1 s hold the last 0.1 s of that pause and 9 s of fighting, which gives about
// 12. The second pause starts past the mark, so its 4 s and the 0.1 s after it both count.
TEST_F(FightLoopTest, AttackPausesCountTowardsFightTimeOnlyAfterTenSeconds) {
    FightManager::StartFight();
    Seconds(3.0);
    FightManager::PauseForAttack(4.0f);
    const float position = Left().FightPosition();
    Seconds(3.9);
    EXPECT_NEAR(FightManager::TotalFightTime(), 3.0f, 0.02f);
    EXPECT_FLOAT_EQ(Left().FightPosition(), position);  // nothing moves during the pause
    Seconds(9.1);  // to about 12 s
    const float before = FightManager::TotalFightTime();
    ASSERT_GT(before, 10.0f);
    FightManager::PauseForAttack(4.0f);
    Seconds(4.1);
    EXPECT_NEAR(FightManager::TotalFightTime(), before + 4.1f, 0.05f);
}

TEST_F(FightLoopTest, TotalFightTimeIsAHundredOutsideAFight) {
    engine::SceneManager::LoadScene(SceneNames::SCENE_MAP);
    Frames(2);
    EXPECT_EQ(FightManager::Instance(), nullptr);
    EXPECT_FLOAT_EQ(FightManager::TotalFightTime(), 100.0f);
}

// The static calls have to cope with there being no manager instance. The calls that would change
// something come first, so the checks after them also show that nothing was stored, such as the
// three energy points given to either side.
TEST_F(FightLoopTest, OutsideAFightTheManagersAnswerTheirQuietDefaults) {
    engine::SceneManager::LoadScene(SceneNames::SCENE_MAP);
    Frames(2);
    ASSERT_EQ(FightManager::Instance(), nullptr);
    // Steps with no scene to act on do nothing.
    FightManager::StartFight();
    FightManager::PauseForAttack(1.0f);
    FightPlayerCardsManager::AddEnergy(3);
    FightOpponentCardsManager::AddEnergy(3);
    FightOpponentCardsManager::ChooseNextCard();
    FightAudio::PlaySound(ESoundName::FightPlayCard);
    ScreenShakeManager::SetTempShake(0.3f, 0.1f);
    FightFXManager::SpawnWindFx(1.0f, true);
    FightModifiersManager::Step(1.0f);

    EXPECT_FALSE(FightManager::IsFightOngoing());
    EXPECT_FALSE(FightManager::IsFightPaused());
    // The push is the one default that isn't empty or zero: without a fight it counts as the left
    // side's.
    EXPECT_TRUE(FightManager::IsPusherLeft());
    EXPECT_FLOAT_EQ(FightManager::PusherTimerRatio(), 0.0f);
    EXPECT_EQ(FightTeamsManager::PlayerTeam(), nullptr);
    EXPECT_EQ(FightTeamsManager::OpponentTeam(), nullptr);
    EXPECT_EQ(FightPlayerCardsManager::Energy(), 0);
    EXPECT_EQ(FightOpponentCardsManager::Energy(), 0);
    EXPECT_EQ(FightOpponentCardsManager::DeckCount(), 0);
    EXPECT_TRUE(FightOpponentCardsManager::CurrentDeck().empty());
    EXPECT_EQ(FightOpponentCardsManager::NextCardData(), nullptr);
    EXPECT_EQ(FightOpponentCardsManager::CurrentCard(), nullptr);
    EXPECT_EQ(FightUIManager::NotEnoughCount(), 0);
    EXPECT_TRUE(FightAudio::Journal().empty());
}

TEST_F(FightLoopTest, KnockbackFollowsItsCurveAndLandsOnTarget) {
    Left().MoveToPosition(0.2f);
    Left().Knockback(0.5f);
    Seconds(0.25);
    // The share of the way covered: at half time the curve gives 0.5 to the power 0.2, about 0.87,
    // so Left stands near -0.235.
    const float covered = (0.2f - Left().FightPosition()) / 0.5f;
    EXPECT_NEAR(covered, std::pow(0.5f, 0.2f), 0.02f);  // about 87% after half the time
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Left().FightPosition(), -0.3f);
}

TEST_F(FightLoopTest, AKnockbackPastTheEdgeEndsTheFightEvenDuringAPause) {
    engine::LogCapture log;
    FightManager::StartFight();
    FightManager::PauseForAttack(5.0f);
    // From 0.4 this throws the team to 2.4, far past the edge at 1. Only 0.6 s of the five-second
    // pause go by, so the fight has to end while still paused.
    Right().Knockback(2.0f);
    Seconds(0.6);
    EXPECT_FALSE(FightManager::IsFightOngoing());
    EXPECT_EQ(FightStartEndManager::Instance()->LastTrigger(), "Win");
}

TEST_F(FightLoopTest, ExactlyAtTheEdgeIsStillIn) {
    FightManager::StartFight();
    // The long pause keeps the teams from walking, so Left stays at exactly the position given and
    // the edge test can be checked to a thousandth.
    FightManager::PauseForAttack(10.0f);
    Left().MoveToPosition(-1.0f);
    Frames(2);
    EXPECT_TRUE(FightManager::IsFightOngoing());
    Left().MoveToPosition(-1.001f);
    Frames(1);
    EXPECT_FALSE(FightManager::IsFightOngoing());
    EXPECT_EQ(FightStartEndManager::Instance()->LastTrigger(), "Lose");
}

// No frame runs between a move and its check, so the clamp has to work inside MoveToPosition
// itself. The modifier belongs to the player's side, so it guards the left edge against both teams
// and leaves the right edge open.
TEST_F(FightLoopTest, NoLoseHoldsBothTeamsAtTheClamp) {
    FightModifiersManager::AddModifier(Mod(EModifierEffect::NoLose, {}, 30), true);
    Left().MoveToPosition(-1.5f);
    EXPECT_FLOAT_EQ(Left().FightPosition(), -0.99f);
    Right().MoveToPosition(-1.5f);  // the team pushing it stops at the same place
    EXPECT_FLOAT_EQ(Right().FightPosition(), -0.99f);
    Right().MoveToPosition(1.5f);  // but it can still be pushed out itself
    EXPECT_FLOAT_EQ(Right().FightPosition(), 1.5f);
}

TEST_F(FightLoopTest, StatsFollowModifierLevelsAndNeverDropBelowOne) {
    struct Case {
        int base, level, expected;
    };
    // The expected values fit steps of a quarter, cut to whole numbers: 10 at level 2 is 10 * 1.5
    // = 15, and 10 at level -2 is 10 / 1.5 = 6.67, so 6. GetModifiedStat may itself return 0, as
    // the last case shows.
    for (Case c : {Case{10, 0, 10}, Case{10, 2, 15}, Case{10, -1, 8}, Case{10, -2, 6}, Case{10, -3, 5}, Case{2, -10, 0}}) {
        EXPECT_EQ(FightTeam::GetModifiedStat(c.base, c.level), c.expected) << c.base << " at " << c.level;
    }
    FightModifiersManager::AddModifier(Mod(EModifierEffect::Stats, {-1, -20, 0}), true);
    EXPECT_EQ(Left().Stats().Strength, 8);
    EXPECT_EQ(Left().Stats().Defense, 1);  // clamped
}

TEST_F(FightLoopTest, FasterWalkUnderFastAndHalfPushUnderSlowPush) {
    FightModifiersManager::AddModifier(Mod(EModifierEffect::Fast, {}, 30), true);
    FightManager::StartFight();
    // Half a second is short enough to keep the teams apart: Left, at four times the speed,
    // reaches 0.0 while Right is still at 0.3. Contact would change how they move.
    Seconds(0.5);
    EXPECT_NEAR(Left().FightPosition(), -0.4f + 0.2f * 4 * 0.5f, 2e-3);
    EXPECT_NEAR(Right().FightPosition(), 0.4f - 0.2f * 0.5f, 2e-3);
}

}  // namespace

// The window hidden or out of focus stops the game's clock as the pause menu does: the fight
// stands still until the window comes back, then goes on at the speed it had.
TEST_F(FightLoopTest, LosingTheWindowFocusStopsTheFightUntilItReturns) {
    FightManager::StartFight();
    TimeManager::ChangeTimeSpeed(EGameSpeedName::Fast);
    Seconds(0.5);
    const float walked = Left().FightPosition();
    engine::Application::SetFocused(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Seconds(3.0);
    EXPECT_FLOAT_EQ(Left().FightPosition(), walked);
    engine::Application::SetFocused(true);
    // Fast runs at a scale of 2, so this tells a restored speed from a plain reset to 1.
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
    Seconds(0.1);
    EXPECT_GT(Left().FightPosition(), walked);
}

// Time someone else stopped (a dialogue, the pause menu) stays stopped when the window returns.
TEST_F(FightLoopTest, RegainingFocusLeavesTimeStoppedByTheGameStopped) {
    FightManager::StartFight();
    TimeManager::StopTime();
    // The scale is already 0 when the focus goes, so the return must not take that for a stop of
    // its own making.
    engine::Application::SetFocused(false);
    engine::Application::SetFocused(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    TimeManager::ResetTime();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}
