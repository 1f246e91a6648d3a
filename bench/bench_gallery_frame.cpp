// One frame of the gallery scene, headless: update, layout, batching and submission through the
// render pass into a renderer that only counts what a GPU would be asked to draw.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"
#include "game/scenes/GalleryScene.h"

namespace {

// Counts quads and batches (consecutive quads that share texture and clip), as the GL backend
// groups them into draw calls.
class CountingRenderer : public engine::Renderer {
public:
    void BeginFrame(const engine::Viewport&, const engine::Color&) override { _stats = {}; }
    void Submit(const engine::DrawList& list) override {
        _sorted = list;
        _sorted.Sort();
        const auto& quads = _sorted.quads();
        for (std::size_t i = 0; i < quads.size(); ++i) {
            ++_stats.quads;
            if (i == 0 || !SameBatch(quads[i - 1], quads[i])) ++_stats.drawCalls;
        }
    }
    void EndFrame() override {}
    engine::Bitmap Capture() override { return {}; }
    const char* Name() const override { return "counting"; }

private:
    static bool SameBatch(const engine::DrawQuad& a, const engine::DrawQuad& b) {
        if (a.texture != b.texture || a.clipped != b.clipped) return false;
        return !a.clipped || a.clip == b.clip;
    }
    engine::DrawList _sorted;
};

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
    engine::RenderPass::Uninstall();
    engine::Engine::Shutdown();
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
