#pragma once
// A renderer that only counts what a GPU would be asked to draw: quads and batches (consecutive
// quads that share texture and clip), as the GL backend groups them into draw calls. Lets a
// benchmark run the whole frame (update, layout, batching, submission) headless.
#include "engine/render/Renderer.h"

namespace bench {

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

// Counts quads only, without the batching pass: for frame benchmarks that report how much a
// screen draws but time the game's own work.
class QuadCounter : public engine::Renderer {
public:
    void BeginFrame(const engine::Viewport&, const engine::Color&) override { quads = 0; }
    void Submit(const engine::DrawList& list) override { quads += static_cast<int>(list.quads().size()); }
    void EndFrame() override {}
    engine::Bitmap Capture() override { return {}; }
    const char* Name() const override { return "counting"; }
    int quads = 0;
};

}  // namespace bench
