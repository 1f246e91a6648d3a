// The map scene, headless, booted from a new save through the loading scene: one frame of the
// map with its HUD (update, layout, batching, submission into a renderer that only counts), and
// one switch between two table screens (map to shop and back), each with the frame that lays out
// and draws the newly shown screen. The covering animation's fixed length is left out of the
// switch: what is measured is the work of the swap itself.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/hud/TableHUDManager.h"
#include "game/player/GameClock.h"
#include "game/scenes/SceneCatalog.h"
#include "support/BenchDataDir.h"
#include "support/CountingRenderer.h"

namespace {


struct MapWorld {
    bench::QuadCounter renderer;
    bench::DataDir dir{"bugsummer-bench-map"};

    MapWorld() {
        engine::Log::SetEcho(false);
        engine::Engine::Init({});
        engine::DataDir::SetPath(dir.path());
        engine::Prefs::ResetForTests(dir.path());
        GameClock::SetOverride(1780308000, 0);
        engine::RenderPass::EnsureInstalled(renderer);
        SceneCatalog::RegisterScenes();
        engine::SceneManager::LoadScene(0);
        RunUntil(SceneNames::SCENE_MAIN_MENU);
        SceneTransitionManager::LoadScene(SceneNames::SCENE_MAP);
        RunUntil(SceneNames::SCENE_MAP);
        for (int i = 0; i < 30; ++i) engine::Engine::RunFrame(1.0 / 60);  // started, laid out, glyphs made
    }
    ~MapWorld() {
        engine::RenderPass::Uninstall();
        engine::Engine::Shutdown();
        GameClock::ClearOverride();
    }
    static void RunUntil(std::string_view scene) {
        for (int i = 0; i < 900 && engine::SceneManager::GetActiveScene().name() != scene; ++i)
            engine::Engine::RunFrame(1.0 / 60);
    }
};

void BM_MapFrame(benchmark::State& state) {
    MapWorld world;
    const std::uint64_t drawn = engine::RenderPass::framesDrawn(), skipped = engine::RenderPass::framesSkipped();
    for (auto _ : state) engine::Engine::RunFrame(1.0 / 60);
    // How often the idle map changes at all (a window redraws only these frames).
    const double frames = static_cast<double>(engine::RenderPass::framesDrawn() - drawn + engine::RenderPass::framesSkipped() - skipped);
    state.counters["drawn_share"] = frames > 0 ? static_cast<double>(engine::RenderPass::framesDrawn() - drawn) / frames : 0;
    state.counters["quads"] = world.renderer.quads;
    state.counters["fills"] = world.renderer.fills;
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMillisecond);

void BM_TableScreenSwitch(benchmark::State& state) {
    MapWorld world;
    TableHUDManager* hud = TableHUDManager::Instance();
    // Without its animator the HUD swaps at once, so one iteration is the swap and its frame.
    if (hud) hud->_animator = nullptr;
    for (auto _ : state) {
        TableHUDManager::MoveToShop();
        engine::Engine::RunFrame(1.0 / 60);
        TableHUDManager::ActiveHudLayer(true);
        TableHUDManager::MoveToMap();
        engine::Engine::RunFrame(1.0 / 60);
    }
    state.counters["switches_per_iteration"] = 2;
}
BENCHMARK(BM_TableScreenSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
