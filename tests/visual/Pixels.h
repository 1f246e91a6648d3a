#pragma once
// Pixel reads of a window capture for the window tests: positions in design-canvas units (origin
// bottom-left, y up), colours as 0-255 channels.
#include <cstddef>
#include <cstdlib>
#include <functional>

#include "engine/render/Sprite.h"

namespace visual {

struct Pixel {
    int r, g, b;
};

// Canvas units (y up) to the capture's rows (top first).
inline Pixel At(const engine::Bitmap& shot, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(shot.height - 1 - y) * shot.width + x) * 4;
    return {shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]};
}

inline bool Near(Pixel p, int r, int g, int b, int tolerance = 6) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// The labels' ink (#3A2E25) and its anti-aliased edges: clearly darker than the cream panels.
inline bool Ink(Pixel p) { return p.r < 150 && p.g < 130 && p.b < 120 && p.r > p.b; }

// A canvas rectangle by its lower-left corner and size.
struct Area {
    int x, y, width, height;
};

// How many pixels of `area` satisfy `test`.
inline int Count(const engine::Bitmap& shot, Area area, const std::function<bool(Pixel)>& test) {
    int n = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) n += test(At(shot, x, y)) ? 1 : 0;
    return n;
}

}  // namespace visual
