/*
 * Turns each shape into a signed distance from its outline, negative inside, and that distance
 * into how much of a pixel is covered, which gives soft edges without supersampling. The public
 * shapes pass a bounding box and a distance formula to Shape, which visits the pixels there and
 * hands each one to Blend. Star and Sparkle are put together from the simpler shapes. Later calls
 * paint over earlier ones, so call order is layer order. Only the region's bounds are checked, so
 * the region itself must lie inside the bitmap.
 */
#include "game/art/Painter.h"

#include <algorithm>
#include <cmath>

namespace {
// The edge fades over one pixel: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Cover(float signedDistance) { return engine::Mathf::Clamp01(0.5f - signedDistance); }
}  // namespace

void Painter::Blend(int px, int py, engine::Color c, float coverage) {
    if (px < 0 || py < 0 || px >= _w || py >= _h || coverage <= 0) return;
    const std::size_t i = (static_cast<std::size_t>(_y + py) * static_cast<std::size_t>(_b.width) +
                           static_cast<std::size_t>(_x + px)) * 4;
    const float a = c.a * coverage;
    const float dstA = _b.rgba[i + 3] / 255.0f;
    // The bitmap holds colour not multiplied by alpha, so mix divides by the combined alpha. White
    // at half coverage over an empty pixel stays white with alpha 128 instead of turning grey.
    const float outA = a + dstA * (1 - a);
    const auto mix = [&](float src, std::uint8_t dst) {
        // Nothing visible in either layer; returning here avoids dividing by zero.
        if (outA <= 0) return std::uint8_t{0};
        const float v = (src * a + dst / 255.0f * dstA * (1 - a)) / outA;
        return static_cast<std::uint8_t>(std::lround(engine::Mathf::Clamp01(v) * 255.0f));
    };
    _b.rgba[i + 0] = mix(c.r, _b.rgba[i + 0]);
    _b.rgba[i + 1] = mix(c.g, _b.rgba[i + 1]);
    _b.rgba[i + 2] = mix(c.b, _b.rgba[i + 2]);
    _b.rgba[i + 3] = static_cast<std::uint8_t>(std::lround(engine::Mathf::Clamp01(outA) * 255.0f));
}

template <class Coverage>
void Painter::Shape(float x0, float y0, float x1, float y1, engine::Color c, Coverage coverage) {
    // One extra pixel on each side catches the soft fringe, and clamping to the region leaves the
    // loops empty for a shape wholly outside it.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(_w - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(_h - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int py = iy0; py <= iy1; ++py)
        for (int px = ix0; px <= ix1; ++px) Blend(px, py, c, coverage(px + 0.5f, py + 0.5f));
}

// Overwrites instead of blending, so a transparent colour really empties the region.
void Painter::Clear(engine::Color c) {
    for (int py = 0; py < _h; ++py)
        for (int px = 0; px < _w; ++px) {
            const std::size_t i = (static_cast<std::size_t>(_y + py) * static_cast<std::size_t>(_b.width) +
                                   static_cast<std::size_t>(_x + px)) * 4;
            _b.rgba[i + 0] = static_cast<std::uint8_t>(c.r * 255);
            _b.rgba[i + 1] = static_cast<std::uint8_t>(c.g * 255);
            _b.rgba[i + 2] = static_cast<std::uint8_t>(c.b * 255);
            _b.rgba[i + 3] = static_cast<std::uint8_t>(c.a * 255);
        }
}

void Painter::Rect(float x0, float y0, float x1, float y1, engine::Color c) { RoundRect(x0, y0, x1, y1, 0, c); }

void Painter::RoundRect(float x0, float y0, float x1, float y1, float radius, engine::Color c) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    Shape(x0, y0, x1, y1, c, [=](float px, float py) {
        // Measures from the rectangle shrunk by the radius, which rounds the corners. With radius
        // 0 and whole-number edges the sides stay sharp: for 0..10, the pixel centre 9.5 gets full
        // coverage and 10.5 none.
        const float qx = std::fabs(px - cx) - hx + radius, qy = std::fabs(py - cy) - hy + radius;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return Cover(outside + std::min(std::max(qx, qy), 0.0f) - radius);
    });
}

void Painter::Circle(float cx, float cy, float r, engine::Color c) {
    Shape(cx - r, cy - r, cx + r, cy + r, c, [=](float px, float py) { return Cover(std::hypot(px - cx, py - cy) - r); });
}

void Painter::Ring(float cx, float cy, float r, float thickness, engine::Color c) {
    Shape(cx - r, cy - r, cx + r, cy + r, c, [=](float px, float py) {
        // r is the outer radius: with r 10 and thickness 4 the band is centred on 8 and runs from
        // 6 to 10.
        return Cover(std::fabs(std::hypot(px - cx, py - cy) - (r - thickness / 2)) - thickness / 2);
    });
}

void Painter::Ellipse(float cx, float cy, float rx, float ry, engine::Color c) {
    Shape(cx - rx, cy - ry, cx + rx, cy + ry, c, [=](float px, float py) {
        const float dx = (px - cx) / rx, dy = (py - cy) / ry;
        // An approximate distance, scaled by the shorter radius, so the long ends fade more
        // softly. Both radii must be non-zero.
        return Cover((std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry));
    });
}

void Painter::Line(float x0, float y0, float x1, float y1, float thickness, engine::Color c) {
    const float r = thickness / 2;
    Shape(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r, c,
          [=](float px, float py) {
              const float dx = x1 - x0, dy = y1 - y0;
              const float len2 = dx * dx + dy * dy;
              // Clamping to the segment gives round ends; a line of no length becomes a dot.
              const float t = len2 > 0 ? engine::Mathf::Clamp01(((px - x0) * dx + (py - y0) * dy) / len2) : 0;
              return Cover(std::hypot(px - (x0 + t * dx), py - (y0 + t * dy)) - r);
          });
}

void Painter::Triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Color colour) {
    const auto edge = [](engine::Vec2 p, engine::Vec2 q, float px, float py) {
        const float ex = q.x - p.x, ey = q.y - p.y;
        const float len = std::hypot(ex, ey);
        return len > 0 ? ((px - p.x) * ey - (py - p.y) * ex) / len : 0.0f;
    };
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Lets callers give the corners in either winding order.
    const float sign = area < 0 ? -1.0f : 1.0f;
    Shape(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}),
          colour, [=](float px, float py) {
              // Inside, every edge distance is negative once the winding is taken out.
              return Cover(std::max({edge(a, b, px, py) * sign, edge(b, c, px, py) * sign, edge(c, a, px, py) * sign}));
          });
}

void Painter::Star(float cx, float cy, float outer, float inner, engine::Color c) {
    engine::Vec2 points[10];
    for (int i = 0; i < 10; ++i) {
        // Starts straight up, since y runs down, and steps 36 degrees between outer and inner
        // points.
        const float angle = -engine::Mathf::PI / 2 + static_cast<float>(i) * engine::Mathf::PI / 5;
        const float r = i % 2 == 0 ? outer : inner;
        points[i] = {cx + r * std::cos(angle), cy + r * std::sin(angle)};
    }
    for (int i = 0; i < 10; ++i) Triangle({cx, cy}, points[i], points[(i + 1) % 10], c);
}

void Painter::Ellipse(float cx, float cy, float rx, float ry, float angle, engine::Color c) {
    const float cs = std::cos(angle), sn = std::sin(angle);
    // Half extents of the turned ellipse's box: radii 10 and 4 turned a quarter give 4 and 10.
    const float ex = std::hypot(rx * cs, ry * sn), ey = std::hypot(rx * sn, ry * cs);
    Shape(cx - ex, cy - ey, cx + ex, cy + ey, c, [=](float px, float py) {
        // Turns the pixel back by the angle so the upright ellipse formula applies.
        const float lx = (px - cx) * cs + (py - cy) * sn, ly = -(px - cx) * sn + (py - cy) * cs;
        const float dx = lx / rx, dy = ly / ry;
        return Cover((std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry));
    });
}

void Painter::Sparkle(float cx, float cy, float r, engine::Color c) {
    const float w = r * 0.22f;
    Triangle({cx - w, cy}, {cx + w, cy}, {cx, cy - r}, c);
    Triangle({cx - w, cy}, {cx + w, cy}, {cx, cy + r}, c);
    Triangle({cx, cy - w}, {cx, cy + w}, {cx - r, cy}, c);
    Triangle({cx, cy - w}, {cx, cy + w}, {cx + r, cy}, c);
    Circle(cx, cy, w * 1.2f, c);
}
