// The fight simulation: a whole fight without a scene, the same for the same seed, and step for
// step the fight the scene runs (whose frame splits each step around the player's taps).
#include <gtest/gtest.h>

#include <string>

#include "FightFixture.h"
#include "game/bot/BalanceTool.h"
#include "game/bot/FightBot.h"
#include "game/fight/sim/FightRunner.h"
#include "game/fight/sim/FightSim.h"

using namespace fighttest;

namespace {

class FightSimTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        // Every card of a side is the same card, so which one a draw picks never matters and the
        // scene (drawing from the game's generator) and the simulation (from its own) agree.
        MakeCard(1, ECardCategory::Knockback, 2, {Effect(ECardEffect::Knockback, 3)}, 0.5f);
        MakeCard(2, ECardCategory::Buff, 3,
                 {ModifierEffect(Mod(EModifierEffect::Stats, {2, 0, 0}, 4)), Effect(ECardEffect::Knockback, 2),
                  Effect(ECardEffect::EnergyGain, 1)},
                 0.3f);
        _player = {MakeBug({12, 10, 30}, {1, 1, 1}), MakeBug({8, 12, 10}, {1, 1})};
        _opponentTeam = {MakeBug({11, 11, 25}, {2, 2}), MakeBug({9, 9, 15}, {2})};
    }

    FightSimSetup Setup(std::uint64_t seed) const { return FightSimSetup::WithParams(_player, _opponentTeam, false, seed); }

    // A fight of mixed cards, bot against the opponent, with its event journal.
    struct Run {
        FightRunner::Result result;
        std::string journal;
    };
    Run RunMixed(std::uint64_t seed) {
        auto& cards = BugsManager::Cards();
        std::vector<int> ids;
        for (const auto& c : cards) ids.push_back(c->CardDataId());
        FightSim sim(FightSimSetup::WithParams({MakeBug({12, 10, 30}, ids), MakeBug({8, 12, 10}, ids)},
                                               {MakeBug({11, 11, 25}, ids), MakeBug({9, 9, 15}, ids)}, false, seed));
        FightSimBot bot;
        Run run;
        run.result = FightRunner::Run(
            sim, 300, [&bot](FightSim& s) { bot.Decide(s, FightRunner::kStep); },
            [&run](const std::vector<FightEvent>& events) {
                for (const FightEvent& e : events)
                    run.journal += std::string(FightEventName(e.type)) + (e.isPlayer ? "+" : "-") + std::to_string(e.slot) +
                                   std::to_string(e.bug) + " ";
                run.journal += "|";
            });
        return run;
    }

    std::vector<BugDataPtr> _player;
    std::vector<BugDataPtr> _opponentTeam;
};

TEST_F(FightSimTest, AFightRunsToItsEndWithoutASceneAndReplaysForItsSeed) {
    MakeCard(3, ECardCategory::Knockback, 1, {Effect(ECardEffect::Knockback, 1), Effect(ECardEffect::WinPush)}, 0.2f, true);
    MakeCard(4, ECardCategory::Knockback, 2, {Effect(ECardEffect::KnockbackRandom, 1, 5)}, 0.4f);
    MakeCard(5, ECardCategory::Buff, 1, {Effect(ECardEffect::RandomBuff), Effect(ECardEffect::AddRandomCard)}, 0.2f);
    MakeCard(6, ECardCategory::Buff, 2, {Effect(ECardEffect::DiscardHand)});
    MakeCard(7, ECardCategory::Knockback, 3, {Effect(ECardEffect::KnockbackX, 1, 1), Effect(ECardEffect::CopyLastCard)});

    const Run a = RunMixed(11);
    ASSERT_TRUE(a.result.finished);
    EXPECT_GT(a.result.fightTime, 3.0f);
    EXPECT_NE(a.journal.find("CardResolved+"), std::string::npos);
    EXPECT_NE(a.journal.find("CardResolved-"), std::string::npos);
    EXPECT_NE(a.journal.find("FightEnded"), std::string::npos);
    EXPECT_EQ(FightManager::Instance(), nullptr) << "no scene was loaded";

    const Run b = RunMixed(11);
    EXPECT_EQ(a.result.won, b.result.won);
    EXPECT_EQ(a.result.steps, b.result.steps);
    EXPECT_FLOAT_EQ(a.result.fightTime, b.result.fightTime);
    EXPECT_EQ(a.journal, b.journal);

    const Run c = RunMixed(12);
    EXPECT_NE(a.journal, c.journal) << "another seed, another fight";
}

TEST_F(FightSimTest, TheBalanceToolNeitherLoadsASceneNorTouchesTheCollection) {
    SetTeams({}, _opponentTeam);
    const auto result = BalanceTool::RunFight(_player, _opponent, 3);
    EXPECT_TRUE(result.finished);
    EXPECT_TRUE(CollectionManager::FightTeam().empty());
    EXPECT_TRUE(CollectionManager::Bugs().empty());
    EXPECT_EQ(FightManager::Instance(), nullptr);
}

TEST_F(FightSimTest, StepForStepTheSimulationIsTheScenesFight) {
    SetTeams(_player, _opponentTeam);
    LoadFight();
    FightSim sim(Setup(5));
    FightManager::StartFight();
    sim.Start();
    auto* bot = engine::GameObject::Create("FightBot")->AddComponent<FightBot>();
    bot->randomness = 0;
    FightSimBot simBot;
    simBot.randomness = 0;
    int steps = 0;
    for (; steps < 60 * 120 && FightManager::IsFightOngoing(); ++steps) {
        Frames(1);
        sim.Step(static_cast<float>(kStep), [&simBot](FightSim& s) { simBot.Decide(s, static_cast<float>(kStep)); });
        sim.TakeEvents();
        SCOPED_TRACE("step " + std::to_string(steps));
        ASSERT_FLOAT_EQ(sim.Position(true), Left().FightPosition());
        ASSERT_FLOAT_EQ(sim.Position(false), Right().FightPosition());
        ASSERT_EQ(sim.IsPusherLeft(), FightManager::IsPusherLeft());
        ASSERT_EQ(sim.IsPaused(), FightManager::IsFightPaused());
        ASSERT_EQ(sim.Energy(true), FightPlayerCardsManager::Energy());
        ASSERT_EQ(sim.Energy(false), FightOpponentCardsManager::Energy());
        ASSERT_EQ(sim.Modifiers(true).size(), FightModifiersManager::Modifiers(true).size());
        ASSERT_EQ(sim.Modifiers(false).size(), FightModifiersManager::Modifiers(false).size());
        ASSERT_FLOAT_EQ(sim.TotalFightTime(), FightManager::TotalFightTime());
    }
    EXPECT_FALSE(FightManager::IsFightOngoing());
    EXPECT_TRUE(sim.IsEnded());
    EXPECT_EQ(sim.IsWon(), Right().FightPosition() > 1.0f);
    EXPECT_GT(bot->CardsPlayed(), 3);
    EXPECT_EQ(simBot.CardsPlayed(), bot->CardsPlayed());
}

// The scene's rules step at a fixed rate: at ten frames a second the sides walk, push, swap the
// push and gain energy exactly as the simulation does at sixty steps a second.
TEST_F(FightSimTest, TheScenesRulesStepAtAFixedRateWhateverTheFrameRate) {
    MakeCard(9, ECardCategory::Buff, 90, {});  // never affordable: nothing but the rules moves
    const std::vector<BugDataPtr> player{MakeBug({12, 10, 30}, {9})};
    const std::vector<BugDataPtr> opponent{MakeBug({11, 11, 25}, {9})};
    SetTeams(player, opponent);
    LoadFight();
    FightSim sim(FightSimSetup::WithParams(player, opponent, false, 1));
    FightManager::StartFight();
    sim.Start();
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1, 0.1);
        for (int i = 0; i < 6; ++i) sim.Step(FightManager::kStep);
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_FLOAT_EQ(sim.Position(true), Left().FightPosition());
        ASSERT_EQ(sim.IsPusherLeft(), FightManager::IsPusherLeft());
        ASSERT_EQ(sim.Energy(true), FightPlayerCardsManager::Energy());
        ASSERT_EQ(sim.Energy(false), FightOpponentCardsManager::Energy());
    }
    EXPECT_GT(sim.Energy(true), 2);
}

// The modifiers of the last fight used to be cleared only after the teams had set up, so the new
// fight's first energy point came sooner (or later) by the last fight's energy modifiers.
TEST_F(FightSimTest, ANewFightsFirstEnergyPointIgnoresTheLastFightsModifiers) {
    SetTeams(_player, _opponentTeam);
    LoadFight();
    FightModifiersManager::AddModifier(Mod(EModifierEffect::Stats, {0, 0, 6}, 30), true);
    FightModifiersManager::AddModifier(Mod(EModifierEffect::Stats, {0, 0, -6}, 30), false);
    LoadFight();
    EXPECT_TRUE(FightModifiersManager::Modifiers(true).empty());
    EXPECT_NEAR(FightPlayerCardsManager::EnergyFillRatio(), 0.0f, 1e-6f);
    FightManager::StartFight();
    const FightSim sim(Setup(1));
    EXPECT_FLOAT_EQ(FightPlayerCardsManager::EnergyTime(), sim.EnergyTime(true));
    EXPECT_FLOAT_EQ(FightOpponentCardsManager::EnergyTime(), sim.EnergyTime(false));
}

}  // namespace
