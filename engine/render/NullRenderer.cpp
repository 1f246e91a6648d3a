/*
 * Collects submitted quads in draw order and publishes them at EndFrame, so lastFrame stays
 * complete while the next frame fills.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

namespace engine {

void NullRenderer::BeginFrame(const Viewport&, const Color&) {
    _current.clear();
    _stats = {};
}

void NullRenderer::Submit(const DrawList& list) {
    // Sorting needs a copy, as the caller's list is const.
    DrawList sorted = list;
    sorted.Sort();
    _current.insert(_current.end(), sorted.quads().begin(), sorted.quads().end());
    _stats.quads += static_cast<int>(sorted.size());
}

void NullRenderer::EndFrame() {
    std::swap(_current, _last);
    _current.clear();
    ++_frames;
}

}  // namespace engine
