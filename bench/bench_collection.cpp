// The collection screen with 1,000 to 200,000 bugs on the map table, headless on the shipped
// tables, each frame going through layout, batching and submission into a renderer that counts
// what a GPU would be asked to draw: opening it (the table switch and the first frame), paging
// through it frame by frame, an idle frame, sorting, and the order alone after a sort change. The
// goals: open under 16 ms, page frames under 2 ms of CPU, few draw calls, and a page turn or a
// sort that costs the same at 200,000 bugs as at 1,000 (the growth table at the end says).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "support/CountingRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/bugs/BugsManager.h"
#include "game/collection/CollectionManager.h"
#include "game/persistence/BugSaveData.h"
#include "game/persistence/CollectionManagerSaveData.h"
#include "game/collection/CollectionUIManager.h"
#include "game/hud/TableHUDManager.h"
#include "game/hud/TableScreen.h"
#include "game/persistence/SaveManager.h"
#include "game/scenes/SceneCatalog.h"
#include "game/uikit/SceneSetup.h"
#include "game/uikit/UIKit.h"

#include "support/AllocationCounter.h"
#include "support/BenchDataDir.h"
#include "support/GrowthReporter.h"

namespace {

constexpr double kStep = 1.0 / 60;
constexpr int kBugs = 1000;

void RunUntil(std::string_view scene) {
    for (int i = 0; i < 1200 && engine::SceneManager::GetActiveScene().name() != scene; ++i) engine::Engine::RunFrame(kStep);
}

using bench::CountingRenderer;

// Boots once, gives the player 1,000 bugs of every species and opens a scene with the table.
struct World {
    World() {
        engine::Log::SetEcho(false);
        static bench::DataDir dir("bugsummer-bench-collection");
        engine::Engine::Init({5});
        engine::Resources::Reset();
        engine::SetPlatform(std::make_unique<engine::HeadlessPlatform>(engine::HeadlessConfig{}));
        SceneCatalog::RegisterScenes();
        engine::SceneManager::RegisterScene("Bench - Collection table", [](engine::Scene&) {
            SceneSetup::Basics();
            engine::GameObject* canvas = SceneSetup::ScreenCanvas();
            engine::GameObject* table = UIKit::Stretched("Table", canvas->transform());
            TableHUDManager::Initialize();
            TableScreens::BuildAll(table->transform());
        });
        engine::SceneManager::LoadScene(0);
        RunUntil("Menu - Main");
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        const auto& species = BugsManager::BugsData();
        for (int i = 0; i < kBugs && !species.empty(); ++i) {
            auto bug = std::make_shared<BugData>();
            bug->Initialize(species[static_cast<std::size_t>(i) % species.size()], i % 37 == 0);
            bug->SetLevel(1 + i % 9);
            bug->SetCaughtSession(i);
            bug->SetFavorite(i % 5 == 0);
            CollectionManager::AddBug(bug);
        }
        // Saved: the table scene's set-up reads the save again, as the map does.
        SaveManager::SaveMain(false);
        engine::RenderPass::EnsureInstalled(renderer);
        engine::SceneManager::LoadScene("Bench - Collection table");
        RunUntil("Bench - Collection table");
        for (int i = 0; i < 5; ++i) engine::Engine::RunFrame(kStep);  // glyphs rasterised
        if (CollectionManager::Bugs().size() != static_cast<std::size_t>(kBugs)) {
            fprintf(stderr, "bench_collection: the table holds %zu bugs, not %d\n", CollectionManager::Bugs().size(), kBugs);
            std::exit(1);
        }
    }

    // Makes the collection n bugs long, the first n of one fixed list, loaded as a save loads them.
    void Resize(int n) {
        const auto& species = BugsManager::BugsData();
        for (int i = static_cast<int>(records.size()); i < n && !species.empty(); ++i) {
            BugData bug;
            bug.Initialize(species[static_cast<std::size_t>(i) % species.size()], i % 37 == 0);
            bug.SetLevel(1 + i % 9);
            bug.SetCaughtSession(i);
            bug.SetFavorite(i % 5 == 0);
            records.push_back(bug.PrepareSaveData());
        }
        if (static_cast<int>(CollectionManager::Bugs().size()) == n) return;
        CollectionManagerSaveData data;
        data.Bugs.assign(records.begin(), records.begin() + std::min<std::ptrdiff_t>(n, static_cast<std::ptrdiff_t>(records.size())));
        CollectionManager::LoadSave(data);
    }
    std::vector<BugSaveData> records;
    CountingRenderer renderer;
};

World& TheWorld(benchmark::State& state) {
    static World world;
    world.Resize(static_cast<int>(state.range(0)));
    return world;
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("bugs");
    for (int n : {1000, 10000, 100000, 200000}) b->Arg(n);
}

void BM_CollectionOpen(benchmark::State& state) {
    TheWorld(state);
    for (auto _ : state) {
        TableHUDManager::MoveToCollection();
        engine::Engine::RunFrame(kStep);
        state.PauseTiming();
        TableHUDManager::MoveToMap();
        engine::Engine::RunFrame(kStep);
        state.ResumeTiming();
    }
    state.counters["bugs"] = static_cast<double>(CollectionManager::Bugs().size());
}
BENCHMARK(BM_CollectionOpen)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(Sizes);

void BM_CollectionPageFrame(benchmark::State& state) {
    TheWorld(state);
    TableHUDManager::MoveToCollection();
    engine::Engine::RunFrame(kStep);
    CollectionUIManager* screen = CollectionUIManager::Instance();
    const long before = bench::allocations.load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (screen->PageIndex() + 1 >= screen->PageCount()) screen->OnDropdownSortValueSelected(static_cast<int>(ECollectionSort::LastCaught));
        else screen->OnButtonRightPageClicked();
        engine::Engine::RunFrame(kStep);
        ++frames;
    }
    state.counters["pages"] = screen->PageCount();
    state.counters["draw_calls"] = TheWorld(state).renderer.stats().drawCalls;
    state.counters["quads"] = TheWorld(state).renderer.stats().quads;
    state.counters["fills"] = TheWorld(state).renderer.fills;
    state.counters["allocs/frame"] = frames ? static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames) : 0;
    TableHUDManager::MoveToMap();
    engine::Engine::RunFrame(kStep);
}
BENCHMARK(BM_CollectionPageFrame)->Unit(benchmark::kMicrosecond)->Apply(Sizes);

void BM_CollectionIdleFrame(benchmark::State& state) {
    TheWorld(state);
    TableHUDManager::MoveToCollection();
    engine::Engine::RunFrame(kStep);
    for (auto _ : state) engine::Engine::RunFrame(kStep);
    TableHUDManager::MoveToMap();
    engine::Engine::RunFrame(kStep);
}
BENCHMARK(BM_CollectionIdleFrame)->Unit(benchmark::kMicrosecond)->Apply(Sizes);

void BM_CollectionSortAll(benchmark::State& state) {
    TheWorld(state);
    TableHUDManager::MoveToCollection();
    engine::Engine::RunFrame(kStep);
    CollectionUIManager* screen = CollectionUIManager::Instance();
    int sort = 0;
    for (auto _ : state) {
        screen->OnDropdownSortValueSelected(sort = (sort + 1) % 11);
        engine::Engine::RunFrame(kStep);
    }
    TableHUDManager::MoveToMap();
    engine::Engine::RunFrame(kStep);
}
BENCHMARK(BM_CollectionSortAll)->Unit(benchmark::kMicrosecond)->Apply(Sizes);

// The screen order alone, as a sort change asks for it: every criterion, grouped and not.
void BM_CollectionOrder(benchmark::State& state) {
    TheWorld(state);
    int step = 0;
    for (auto _ : state) {
        ++step;
        CollectionManager::RefreshOrderedBugsList(step % 22 >= 11, static_cast<ECollectionSort>(step % 11));
        benchmark::DoNotOptimize(CollectionManager::OrderedBugs().size());
    }
}
BENCHMARK(BM_CollectionOrder)->Unit(benchmark::kMicrosecond)->Apply(Sizes);

// A page turn's order: asked again with nothing changed, as each tile refresh asks.
void BM_CollectionOrderUnchanged(benchmark::State& state) {
    TheWorld(state);
    CollectionManager::RefreshOrderedBugsList(false, ECollectionSort::Level);
    for (auto _ : state) {
        CollectionManager::RefreshOrderedBugsList(false, ECollectionSort::Level);
        benchmark::DoNotOptimize(CollectionManager::OrderedBugs().size());
    }
}
BENCHMARK(BM_CollectionOrderUnchanged)->Unit(benchmark::kMicrosecond)->Apply(Sizes);

// The first order after a load: every bug's sort keys are read then, not during the load.
void BM_CollectionFirstOrderAfterLoad(benchmark::State& state) {
    World& world = TheWorld(state);
    CollectionManagerSaveData data;
    data.Bugs.assign(world.records.begin(), world.records.begin() + state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        CollectionManager::LoadSave(data);
        state.ResumeTiming();
        CollectionManager::RefreshOrderedBugsList(false, ECollectionSort::Level);
    }
}
BENCHMARK(BM_CollectionFirstOrderAfterLoad)->Unit(benchmark::kMillisecond)->Iterations(5)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithGrowth(argc, argv); }
