#pragma once
// A renderer that only counts what a GPU would be asked to draw: quads and batches (consecutive
// quads that share texture and clip), as the GL backend groups them into draw calls. Lets a
// benchmark run the whole frame (update, layout, batching, submission) headless.
#include <algorithm>

#include "engine/render/Renderer.h"

namespace bench {

// The canvas area a quad fills (its bounding box inside the canvas and its clip), for overdraw:
// the sum over a frame divided by the canvas is how many times over the screen is filled.
inline double CoveredArea(const engine::DrawQuad& q) {
    float x0 = q.pos[0].x, x1 = x0, y0 = q.pos[0].y, y1 = y0;
    for (const engine::Vec2& p : q.pos) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    float cx0 = 0, cy0 = 0, cx1 = engine::kCanvasWidth, cy1 = engine::kCanvasHeight;
    if (q.clipped) {
        cx0 = std::max(cx0, q.clip.x), cy0 = std::max(cy0, q.clip.y);
        cx1 = std::min(cx1, q.clip.x + q.clip.width), cy1 = std::min(cy1, q.clip.y + q.clip.height);
    }
    const double w = std::min(x1, cx1) - std::max(x0, cx0), h = std::min(y1, cy1) - std::max(y0, cy0);
    return w > 0 && h > 0 ? w * h : 0.0;
}

inline double Fills(const engine::DrawList& list) {
    double area = 0;
    for (const engine::DrawQuad& q : list.quads()) area += CoveredArea(q);
    return area / (static_cast<double>(engine::kCanvasWidth) * engine::kCanvasHeight);
}

class CountingRenderer : public engine::Renderer {
public:
    void BeginFrame(const engine::Viewport&, const engine::Color&) override {
        _stats = {};
        fills = 0;
    }
    void Submit(const engine::DrawList& list) override {
        fills += Fills(list);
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
    double fills = 0;  // overdraw of the last frame: summed quad areas over the canvas area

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
    void BeginFrame(const engine::Viewport&, const engine::Color&) override {
        quads = 0;
        fills = 0;
    }
    void Submit(const engine::DrawList& list) override {
        quads += static_cast<int>(list.quads().size());
        fills += Fills(list);
    }
    void EndFrame() override {}
    engine::Bitmap Capture() override { return {}; }
    const char* Name() const override { return "counting"; }
    int quads = 0;
    double fills = 0;
};

}  // namespace bench
