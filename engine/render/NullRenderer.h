#pragma once
// The renderer of headless runs: draws nothing, but keeps the last frame's quads so tests can see
// what would have been drawn.
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    void BeginFrame(const Viewport& viewport, const Color& clear) override;
    void Submit(const DrawList& list) override;
    void EndFrame() override;
    Bitmap Capture() override { return {}; }
    const char* Name() const override { return "null"; }

    // Quads submitted during the last finished frame, in draw order.
    const std::vector<DrawQuad>& lastFrame() const { return _last; }
    int framesDrawn() const { return _frames; }

private:
    std::vector<DrawQuad> _current;
    std::vector<DrawQuad> _last;
    int _frames = 0;
};

}  // namespace engine
