/*
 * Draws one arrow outline in two forms: a pixel grid and an SVG path. The pixel form classifies
 * each pixel by its distance to the outline and then by whether it lies inside. The SVG form
 * writes out the same corners and leaves the drawing to the reader.
 */
#include "engine/platform/LargeCursor.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Point {
    float x, y;
};

// The arrow's outline, clockwise from the tip.
constexpr Point kArrow[] = {{3, 3}, {3, 39}, {12, 31}, {19, 45}, {26, 42}, {19, 28}, {31, 28}};
constexpr int kCorners = static_cast<int>(sizeof kArrow / sizeof kArrow[0]);
constexpr float kOutline = 2.0f;  // pixels of dark edge around the white body

// Even-odd test: a ray towards larger x flips the answer at each edge it crosses, so an odd count
// means inside. Starting j at the last corner closes the outline.
bool Inside(float x, float y) {
    bool inside = false;
    for (int i = 0, j = kCorners - 1; i < kCorners; j = i++) {
        const Point a = kArrow[i], b = kArrow[j];
        // A horizontal edge fails the first comparison, so the division never sees b.y equal to
        // a.y.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

float DistanceToEdge(float x, float y) {
    float best = 1e9f;
    for (int i = 0, j = kCorners - 1; i < kCorners; j = i++) {
        const Point a = kArrow[j], b = kArrow[i];
        const float dx = b.x - a.x, dy = b.y - a.y;
        // t is the nearest point's place along the edge; the clamp keeps it between the two
        // corners.
        const float t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        best = std::min(best, std::hypot(x - (a.x + t * dx), y - (a.y + t * dy)));
    }
    return best;
}

}  // namespace

std::vector<std::uint32_t> LargeCursorPixels() {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kLargeCursorSize * kLargeCursorSize), 0);
    for (int y = 0; y < kLargeCursorSize; ++y)
        for (int x = 0; x < kLargeCursorSize; ++x) {
            // Samples pixel centres: pixel (3, 20) is measured at (3.5, 20.5), 0.5 from the left
            // edge, and becomes outline; pixel (6, 20) is 3.5 away and inside, so white.
            const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
            const float edge = DistanceToEdge(cx, cy);
            std::uint32_t colour = 0;
            if (edge <= kOutline / 2) colour = 0xFF1E1A16;   // the outline, centred on the edge
            else if (Inside(cx, cy)) colour = 0xFFFFFFFF;    // the body
            pixels[static_cast<std::size_t>(y * kLargeCursorSize + x)] = colour;
        }
    return pixels;
}

std::string LargeCursorSvg() {
    std::string path;
    for (int i = 0; i < kCorners; ++i)
        path += (i == 0 ? "M" : " L") + std::to_string(static_cast<int>(kArrow[i].x)) + " " +
                std::to_string(static_cast<int>(kArrow[i].y));
    // The stroke width and colours below are literals; a change to kOutline or the pixel colours
    // must be made there too.
    const std::string size = std::to_string(kLargeCursorSize);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + size + "' height='" + size + "'><path d='" + path +
           " Z' fill='#FFFFFF' stroke='#1E1A16' stroke-width='2' stroke-linejoin='round'/></svg>";
}

}  // namespace engine
