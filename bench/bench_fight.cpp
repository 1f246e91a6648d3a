// Fights headless: a whole fight by the fight simulation (what the balance tool runs) and through
// the real fight scene, both with the bot playing, and the scene's fight rules' frame alone (teams,
// push, modifiers, energy) and with the interface on, with their heap allocations counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/core/Random.h"
#include "game/bot/BalanceTool.h"
#include "game/bot/FightBot.h"
#include "game/bugs/BugsManager.h"
#include "game/collection/CollectionManager.h"
#include "game/fight/CardDataObject.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightModifiersManager.h"
#include "game/fight/FightStartEndManager.h"
#include "game/flow/GlobalData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/persistence/SaveManager.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/SceneCatalog.h"

#include "support/AllocationCounter.h"
#include "support/BenchTempDir.h"

namespace {

struct World {
    std::vector<BugDataPtr> team;
    OpponentDataObjectPtr opponent;
    BugsManager* registry = nullptr;

    CardDataObjectPtr Card(int id, ECardCategory category, int cost, ECardEffect effect, float p1, float p2) {
        auto r = std::make_shared<ICardData>();
        r->ID = std::to_string(id);
        r->eCardCategory = category;
        r->Cost = cost;
        r->PauseDuration = 0.6f;
        CardEffectData e;
        e.Effect = effect;
        e.FloatParam1 = p1;
        e.FloatParam2 = p2;
        if (effect == ECardEffect::Modifier) {
            e.Modifier.Effect = EModifierEffect::Stats;
            e.Modifier.Stats = {1, 1, 0};
            e.Modifier.Duration = 8;
        }
        r->cardEffectData = {e};
        auto card = std::make_shared<CardDataObject>(id, r);
        registry->AddCard(card);
        return card;
    }
    BugDataPtr Bug(FightStats stats, int n) {
        auto r = std::make_shared<IBugs>();
        r->BugSpeciesID = "bench" + std::to_string(n);
        r->CardDataIds = {1, 2, 3};
        r->SizeMin = r->SizeMax = 4;
        auto bug = std::make_shared<BugData>();
        bug->SetBugDataObject(std::make_shared<BugDataObject>(r->BugSpeciesID, r));
        bug->SetIVs(stats);
        return bug;
    }

    bench::TempDir dir{"bugsummer-bench-fight"};  // removed when the program ends

    World() {
        engine::Log::SetEcho(false);
        engine::DataDir::SetPath(dir.path());
        engine::Prefs::ResetForTests(dir.path());
        engine::Engine::Init({});
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        registry = engine::GameObject::Create("BugsManager")->AddComponent<BugsManager>();
        Card(1, ECardCategory::Knockback, 2, ECardEffect::Knockback, 3, 0);
        Card(2, ECardCategory::Knockback, 1, ECardEffect::KnockbackRandom, 1, 4);
        Card(3, ECardCategory::Buff, 2, ECardEffect::Modifier, 0, 0);
        team = {Bug({12, 10, 30}, 1), Bug({10, 12, 25}, 2)};
        auto row = std::make_shared<IOpponentData>();
        row->Id = 101;
        row->bugDatas = {Bug({11, 11, 28}, 3), Bug({10, 10, 25}, 4)};
        opponent = std::make_shared<OpponentDataObject>(101);
        opponent->SetOpponentData(row);
        engine::SceneManager::RegisterScene("Loading", [](engine::Scene&) {});
        engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_FIGHT), FightScene::Build);
    }
};

World& W() {
    static World world;
    return world;
}

// The fight scene up with the world's teams, its ready-go under way, and the generator seeded.
void LoadFightScene(World& w, std::uint64_t seed) {
    CollectionManager::ClearTeam();
    for (const BugDataPtr& bug : w.team) {
        if (!CollectionManager::HasBug(bug)) CollectionManager::AddBug(bug);
        CollectionManager::SelectBug(bug);
    }
    GlobalData::SetSeasonFightOnGoing(false);
    GlobalData::SetOpponent(w.opponent);
    TutorialManager::SetIsTutoFightDone(true);
    engine::SceneManager::LoadScene(SceneNames::SCENE_FIGHT);
    engine::Engine::RunFrame(1.0 / 60.0);  // the scene becomes active at the end of this frame
    engine::Random::InitState(seed);
    // The end screens would go on to change scene.
    FightStartEndManager::With([](auto& end) { end.loadScene = [](std::string_view, bool) {}; });
}

void BM_WholeFightSimulated(benchmark::State& state) {
    World& w = W();
    std::uint64_t seed = 1;
    double fightSeconds = 0;
    long frames = 0;
    for (auto _ : state) {
        const auto r = BalanceTool::RunFight(w.team, w.opponent, seed++);
        fightSeconds += r.fightTime;
        frames += r.frames;
    }
    state.counters["fight_s"] = benchmark::Counter(fightSeconds, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeFightSimulated)->Unit(benchmark::kMillisecond);

// The same fights through the scene, as the balance tool used to run them: the ready-go, then
// the bot tapping the hand's cards until a team is out.
void BM_WholeFightThroughTheScene(benchmark::State& state) {
    World& w = W();
    std::uint64_t seed = 1;
    double fightSeconds = 0;
    long frames = 0;
    for (auto _ : state) {
        LoadFightScene(w, seed++);
        engine::GameObject::Create("FightBot")->AddComponent<FightBot>();
        bool started = false;
        for (int frame = 0; frame < 300 * 60; ++frame) {
            engine::Engine::RunFrame(1.0 / 60.0);
            ++frames;
            if (FightManager::IsFightOngoing()) started = true;
            if (started && !FightManager::IsFightOngoing()) break;
        }
        fightSeconds += FightManager::TotalFightTime();
    }
    state.counters["fight_s"] = benchmark::Counter(fightSeconds, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeFightThroughTheScene)->Unit(benchmark::kMillisecond);

// Starts the fight of a scene that is up and makes every card unaffordable for the player, with
// one modifier running, so frames run the fight loop without card play.
void StartFightNobodyCanPay() {
    FightStartEndManager::Instance()->StopAllCoroutines();
    FightManager::StartFight();
    FightModifiersManager::AddModifier([] {
        FightModifierData m;
        m.Effect = EModifierEffect::CostChange;
        m.Stats = {100, 0, 0};
        m.IsPermanent = true;
        return m;
    }(), true);
    FightModifiersManager::AddModifier(FightModifiersManager::Modifiers(true).front()->Data, false);
}

// Runs frames of a running fight and reports the heap allocations per frame. Every timed frame is
// a frame of a fight still going: when the fight ends (a team pushed out, after some thousands of
// frames) `setUp` starts a fresh one with the clock stopped, so an ended fight, which does next to
// nothing, is never timed. A set-up that leaves no fight running stops the benchmark with an error.
void MeasureFrames(benchmark::State& state, const std::function<void()>& setUp) {
    auto start = [&] {
        setUp();
        for (int i = 0; i < 10; ++i) engine::Engine::RunFrame(1.0 / 60.0);
        return FightManager::IsFightOngoing();
    };
    if (!start()) {
        state.SkipWithError("the fight did not start");
        return;
    }
    long allocations = 0, frames = 0, fights = 1;
    for (auto _ : state) {
        if (!FightManager::IsFightOngoing()) {
            state.PauseTiming();
            const bool running = start();
            ++fights;
            state.ResumeTiming();
            if (!running) {
                state.SkipWithError("a restarted fight did not start");
                break;
            }
        }
        const long before = bench::allocations.load();
        engine::Engine::RunFrame(1.0 / 60.0);
        allocations += bench::allocations.load() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1));
    state.counters["fights"] = benchmark::Counter(static_cast<double>(fights));
}

// One frame of a running fight in which nobody can pay for a card: the fight loop alone.
void BM_FightRulesFrame(benchmark::State& state) {
    World& w = W();
    std::uint64_t seed = 99;
    MeasureFrames(state, [&] {
        LoadFightScene(w, seed++);
        for (int i = 0; i < 6; ++i) engine::Engine::RunFrame(1.0 / 60.0);  // the scene is up, the fight not yet
        StartFightNobodyCanPay();
        // The rules alone: the pointer handling and the interface layout are switched off.
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->GetName() == "EventSystem" || root->GetName() == "Canvas") root->SetActive(false);
    });
}
BENCHMARK(BM_FightRulesFrame)->Unit(benchmark::kMicrosecond);

// One frame of a running fight with the interface on: the pointer handling (raycasts over the
// canvases and the world) and the canvases' layout, on top of the fight loop of the case above.
void BM_FightFrameWithInterface(benchmark::State& state) {
    World& w = W();
    std::uint64_t seed = 98;
    MeasureFrames(state, [&] {
        LoadFightScene(w, seed++);
        for (int i = 0; i < 6; ++i) engine::Engine::RunFrame(1.0 / 60.0);
        StartFightNobodyCanPay();
    });
}
BENCHMARK(BM_FightFrameWithInterface)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
