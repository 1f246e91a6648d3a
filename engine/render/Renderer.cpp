/*
 * Backend-neutral arithmetic: fits the canvas into a window by whichever axis is tighter, and
 * turns rectangles into quads that a stable sort can reorder without disturbing ties.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Renderer::~Renderer() = default;

Viewport LetterboxViewport(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return {0, 0, 0, 0};
    // The smaller ratio wins so neither side overflows. A 1600x1200 window gives min(0.833,
    // 1.111), hence a 1600x900 viewport at y = (1200 - 900) / 2 = 150.
    const double scale = std::min(static_cast<double>(windowWidth) / kCanvasWidth,
                                  static_cast<double>(windowHeight) / kCanvasHeight);
    Viewport v;
    v.width = std::max(1, static_cast<int>(std::lround(kCanvasWidth * scale)));
    v.height = std::max(1, static_cast<int>(std::lround(kCanvasHeight * scale)));
    v.width = std::min(v.width, windowWidth);
    v.height = std::min(v.height, windowHeight);
    v.x = (windowWidth - v.width) / 2;
    v.y = (windowHeight - v.height) / 2;
    return v;
}

void DrawList::AddRect(const Rect& r, const Color& c, std::shared_ptr<const Bitmap> tex,
                       const Rect& uvRect, std::int32_t sortKey) {
    DrawQuad q;
    q.texture = std::move(tex);
    q.pos[0] = {r.x, r.y};
    q.pos[1] = {r.x + r.width, r.y};
    q.pos[2] = {r.x + r.width, r.y + r.height};
    q.pos[3] = {r.x, r.y + r.height};
    const float u0 = uvRect.x, u1 = uvRect.x + uvRect.width;
    const float vTop = uvRect.y, vBottom = uvRect.y + uvRect.height;
    // Canvas y grows upwards but v grows downwards from the top row, so the bottom corners take
    // the larger v; otherwise pictures would appear upside down.
    q.uv[0] = {u0, vBottom};
    q.uv[1] = {u1, vBottom};
    q.uv[2] = {u1, vTop};
    q.uv[3] = {u0, vTop};
    q.color = c;
    q.sortKey = sortKey;
    _quads.push_back(std::move(q));
}

void DrawList::Sort() {
    std::stable_sort(_quads.begin(), _quads.end(),
                     [](const DrawQuad& a, const DrawQuad& b) { return a.sortKey < b.sortKey; });
}

}  // namespace engine
