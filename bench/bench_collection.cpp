// The collection screen with 1,000 bugs on the map table, headless on the shipped tables, each
// frame going through layout, batching and submission into a renderer that counts what a GPU
// would be asked to draw: opening it (the table switch and the first frame), paging through it
// frame by frame, an idle frame, and sorting. The goals: open under 16 ms, page frames under 2 ms
// of CPU, few draw calls.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <memory>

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
#include "game/collection/CollectionUIManager.h"
#include "game/hud/TableHUDManager.h"
#include "game/hud/TableScreen.h"
#include "game/persistence/SaveManager.h"
#include "game/scenes/SceneCatalog.h"
#include "game/uikit/SceneSetup.h"
#include "game/uikit/UIKit.h"

#include "support/AllocationCounter.h"
#include "support/BenchDataDir.h"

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
    CountingRenderer renderer;
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_CollectionOpen(benchmark::State& state) {
    TheWorld();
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
BENCHMARK(BM_CollectionOpen)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_CollectionPageFrame(benchmark::State& state) {
    TheWorld();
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
    state.counters["draw_calls"] = TheWorld().renderer.stats().drawCalls;
    state.counters["quads"] = TheWorld().renderer.stats().quads;
    state.counters["allocs/frame"] = frames ? static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames) : 0;
    TableHUDManager::MoveToMap();
    engine::Engine::RunFrame(kStep);
}
BENCHMARK(BM_CollectionPageFrame)->Unit(benchmark::kMicrosecond);

void BM_CollectionIdleFrame(benchmark::State& state) {
    TheWorld();
    TableHUDManager::MoveToCollection();
    engine::Engine::RunFrame(kStep);
    for (auto _ : state) engine::Engine::RunFrame(kStep);
    TableHUDManager::MoveToMap();
    engine::Engine::RunFrame(kStep);
}
BENCHMARK(BM_CollectionIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_CollectionSortAll(benchmark::State& state) {
    TheWorld();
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
BENCHMARK(BM_CollectionSortAll)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
