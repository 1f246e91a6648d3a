// One frame of the gallery scene, headless: update, layout, batching and submission through the
// render pass into a renderer that only counts what a GPU would be asked to draw.
#include <benchmark/benchmark.h>

#include <string>

#include "support/CountingRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"
#include "game/scenes/GalleryScene.h"

namespace {

using bench::CountingRenderer;

void BM_GalleryFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine::Init({});
    engine::SceneManager::RegisterScene(std::string(SCENE_GALLERY), BuildGalleryScene);
    CountingRenderer renderer;
    engine::RenderPass::EnsureInstalled(renderer);
    engine::SceneManager::LoadScene(std::string(SCENE_GALLERY));
    for (int i = 0; i < 10; ++i) engine::Engine::RunFrame(1.0 / 60);  // load, start, glyphs rasterised
    for (auto _ : state) engine::Engine::RunFrame(1.0 / 60);
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["quads"] = renderer.stats().quads;
    state.counters["fills"] = renderer.fills;
    engine::RenderPass::Uninstall();
    engine::Engine::Shutdown();
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
