// Fights headless: a whole fight through the real fight scene with the bot playing, and the fight
// rules' frame alone (teams, push, modifiers, energy) and with the interface on, with their heap
// allocations counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/bot/BalanceTool.h"
#include "game/bugs/BugsManager.h"
#include "game/fight/CardDataObject.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightModifiersManager.h"
#include "game/fight/FightStartEndManager.h"
#include "game/persistence/SaveManager.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/SceneCatalog.h"

#include "support/AllocationCounter.h"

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

    World() {
        engine::Log::SetEcho(false);
        const auto dir = std::filesystem::temp_directory_path() / "bugsummer-bench-fight";
        std::filesystem::create_directories(dir);
        engine::DataDir::SetPath(dir);
        engine::Prefs::ResetForTests(dir);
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

void BM_WholeFightThroughTheScene(benchmark::State& state) {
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

// Runs frames of the running fight and reports the heap allocations per frame.
void MeasureFrames(benchmark::State& state) {
    for (int i = 0; i < 10; ++i) engine::Engine::RunFrame(1.0 / 60.0);
    const long before = bench::allocations.load();
    long frames = 0;
    for (auto _ : state) {
        engine::Engine::RunFrame(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames ? frames : 1));
}

// One frame of a running fight in which nobody can pay for a card: the fight loop alone.
void BM_FightRulesFrame(benchmark::State& state) {
    World& w = W();
    BalanceTool::RunFight(w.team, w.opponent, 99, 0.1f);  // the scene is up, the fight not yet
    StartFightNobodyCanPay();
    // The rules alone: the pointer handling and the interface layout are switched off.
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (root->GetName() == "EventSystem" || root->GetName() == "Canvas") root->SetActive(false);
    MeasureFrames(state);
}
BENCHMARK(BM_FightRulesFrame)->Unit(benchmark::kMicrosecond);

// One frame of a running fight with the interface on: the pointer handling (raycasts over the
// canvases and the world) and the canvases' layout, on top of the fight loop of the case above.
void BM_FightFrameWithInterface(benchmark::State& state) {
    World& w = W();
    BalanceTool::RunFight(w.team, w.opponent, 98, 0.1f);
    StartFightNobodyCanPay();
    MeasureFrames(state);
}
BENCHMARK(BM_FightFrameWithInterface)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
