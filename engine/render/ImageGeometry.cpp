/*
 * Turns a picture element into textured quads appended to a DrawList. Each Append method works out
 * cells or triangles in the element's local rectangle; the helpers map their corners through the
 * Affine2D, look up UVs with SpriteUv and add the quad. Positions and UVs are cut by the same
 * fractions, so a partial fill reveals part of the picture instead of squeezing it. There is no
 * shared state, and odd input such as a missing border falls back to the simple quad.
 */
#include "engine/render/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// A quad whose corners are given in the element's local units.
void Emit(DrawList& out, const Affine2D& m, const Rect& rect, const SpriteRef& sprite, const Color& color,
          const std::array<Vec2, 4>& local, std::int32_t sortKey) {
    // The UV of each corner follows from where it lies in the rectangle, so any shape inside it
    // shows the matching part of the sprite. A side of zero length uses 0 rather than dividing.
    DrawQuad q;
    q.texture = sprite ? sprite->bitmap : nullptr;
    for (int i = 0; i < 4; ++i) {
        q.pos[i] = m.Apply(local[i]);
        const Vec2 n{rect.width != 0 ? (local[i].x - rect.x) / rect.width : 0,
                     rect.height != 0 ? (local[i].y - rect.y) / rect.height : 0};
        q.uv[i] = ImageGeometry::SpriteUv(sprite.get(), n);
    }
    q.color = color;
    q.sortKey = sortKey;
    out.Add(std::move(q));
}

// A quad from local x0..x1, y0..y1 with its own UV span in the sprite (normalised).
void EmitCell(DrawList& out, const Affine2D& m, const SpriteRef& sprite, const Color& color, float x0, float y0,
              float x1, float y1, Vec2 n0, Vec2 n1, std::int32_t sortKey) {
    // Empty or inverted cells add nothing, which is how zero-width borders disappear from a sliced
    // picture.
    if (x1 <= x0 || y1 <= y0) return;
    DrawQuad q;
    q.texture = sprite ? sprite->bitmap : nullptr;
    q.pos[0] = m.Apply({x0, y0});
    q.pos[1] = m.Apply({x1, y0});
    q.pos[2] = m.Apply({x1, y1});
    q.pos[3] = m.Apply({x0, y1});
    q.uv[0] = ImageGeometry::SpriteUv(sprite.get(), {n0.x, n0.y});
    q.uv[1] = ImageGeometry::SpriteUv(sprite.get(), {n1.x, n0.y});
    q.uv[2] = ImageGeometry::SpriteUv(sprite.get(), {n1.x, n1.y});
    q.uv[3] = ImageGeometry::SpriteUv(sprite.get(), {n0.x, n1.y});
    q.color = color;
    q.sortKey = sortKey;
    out.Add(std::move(q));
}

Vec2 PointOnRectAt(const Rect& r, float degrees) {
    const float a = degrees * kPi / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    const float hw = r.width / 2, hh = r.height / 2;
    float t = 1e30f;
    // A ray parallel to a side never meets it; cosine and sine cannot both be near zero, so at
    // least one test sets t.
    if (std::fabs(c) > 1e-7f) t = std::min(t, hw / std::fabs(c));
    if (std::fabs(s) > 1e-7f) t = std::min(t, hh / std::fabs(s));
    return {r.x + hw + c * t, r.y + hh + s * t};
}

}  // namespace

// The sprite's y runs up while the bitmap's rows run down, hence 1 - n.y. In a 256x128 bitmap, a
// region at (64, 32) sized 64x32 maps its bottom-left to (0.25, 0.5) and its top-right to (0.5,
// 0.25).
Vec2 ImageGeometry::SpriteUv(const Sprite* sprite, Vec2 n) {
    // Without a usable bitmap the UVs span a whole texture.
    if (!sprite || !sprite->bitmap || sprite->bitmap->width <= 0 || sprite->bitmap->height <= 0) {
        return {n.x, 1 - n.y};
    }
    const float bw = static_cast<float>(sprite->bitmap->width), bh = static_cast<float>(sprite->bitmap->height);
    const Rect& r = sprite->rect;
    return {(r.x + n.x * r.width) / bw, (r.y + (1 - n.y) * r.height) / bh};
}

void ImageGeometry::AppendSimple(DrawList& out, const Affine2D& m, const Rect& rect, const SpriteRef& sprite,
                                 const Color& color, std::int32_t sortKey) {
    EmitCell(out, m, sprite, color, rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, {0, 0}, {1, 1},
             sortKey);
}

void ImageGeometry::AppendSliced(DrawList& out, const Affine2D& m, const Rect& rect, const SpriteRef& sprite,
                                 const Color& color, float borderScale, bool fillCenter, std::int32_t sortKey) {
    if (!sprite || !sprite->hasBorder() || sprite->rect.width <= 0 || sprite->rect.height <= 0) {
        AppendSimple(out, m, rect, sprite, color, sortKey);
        return;
    }
    const Vec4& b = sprite->border;  // left, bottom, right, top in sprite pixels
    float left = b.x * borderScale, bottom = b.y * borderScale, right = b.z * borderScale, top = b.w * borderScale;
    // Borders of 30 and 30 in a width of 40 are both scaled by 2/3 to 20 and 20, leaving no middle
    // column. The UVs below still use the full borders, so the corner art shrinks rather than
    // being cropped.
    if (left + right > rect.width && left + right > 0) {
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    const float sw = sprite->rect.width, sh = sprite->rect.height;
    // The UV cuts come from unscaled border pixels: borders of 16 in a 64 pixel wide sprite cut at
    // 0.25 and 0.75, whatever borderScale is.
    const float us[4] = {0, b.x / sw, 1 - b.z / sw, 1};
    const float vs[4] = {0, b.y / sh, 1 - b.w / sh, 1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Leaving out the middle cell gives a hollow frame.
            if (row == 1 && col == 1 && !fillCenter) continue;
            EmitCell(out, m, sprite, color, xs[col], ys[row], xs[col + 1], ys[row + 1], {us[col], vs[row]},
                     {us[col + 1], vs[row + 1]}, sortKey);
        }
    }
}

void ImageGeometry::AppendFilled(DrawList& out, const Affine2D& m, const Rect& rect, const SpriteRef& sprite,
                                 const Color& color, const FillSettings& fill, std::int32_t sortKey) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    // Nothing is drawn at zero, so the cases below have a positive amount.
    if (amount <= 0) return;
    switch (fill.method) {
        case FillMethod::Horizontal: {
            const float w = rect.width * amount;
            // Anchored at the right, a 200 wide picture at 0.25 covers its last 50 units with u
            // from 0.75 to 1.
            if (fill.origin == 1) {
                EmitCell(out, m, sprite, color, rect.x + rect.width - w, rect.y, rect.x + rect.width,
                         rect.y + rect.height, {1 - amount, 0}, {1, 1}, sortKey);
            } else {
                EmitCell(out, m, sprite, color, rect.x, rect.y, rect.x + w, rect.y + rect.height, {0, 0},
                         {amount, 1}, sortKey);
            }
            return;
        }
        case FillMethod::Vertical: {
            const float h = rect.height * amount;
            if (fill.origin == 1) {
                EmitCell(out, m, sprite, color, rect.x, rect.y + rect.height - h, rect.x + rect.width,
                         rect.y + rect.height, {0, 1 - amount}, {1, 1}, sortKey);
            } else {
                EmitCell(out, m, sprite, color, rect.x, rect.y, rect.x + rect.width, rect.y + h, {0, 0},
                         {1, amount}, sortKey);
            }
            return;
        }
        case FillMethod::Radial360: {
            // A full turn needs no fan, and one quad shows the same picture.
            if (amount >= 1) {
                AppendSimple(out, m, rect, sprite, color, sortKey);
                return;
            }
            // A fan from the centre: the sector's two edges meet the border at the start and
            // end angles; every corner between them is a fan point too, so each triangle has
            // both outer points on one side of the rectangle.
            static constexpr float kStart[4] = {-90, 0, 90, 180};
            // Degrees counter-clockwise from the positive x axis, indexed by origin; the clamp
            // keeps other values inside the table.
            const float start = kStart[std::clamp(fill.origin, 0, 3)];
            const float dir = fill.clockwise ? -1.0f : 1.0f;
            const float sweep = amount * 360.0f;
            // These are degrees travelled from the start in the fill direction, not absolute
            // angles, so one ascending sort serves both directions.
            std::vector<float> steps{0.0f};
            const float hw = rect.width / 2, hh = rect.height / 2;
            for (float corner : {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)}) {
                // Example: a square filled clockwise from the bottom at 0.5 has a sweep of 180.
                // Its corners lie 225, 135, 45 and 315 degrees along, so 45 and 135 are kept and
                // the steps become 0, 45, 135, 180: three triangles.
                float s = std::fmod(dir * (corner * 180.0f / kPi - start), 360.0f);
                if (s < 0) s += 360.0f;
                // Corners that coincide with either end are left out, since they would only make
                // slivers of no area.
                if (s > 1e-4f && s < sweep - 1e-4f) steps.push_back(s);
            }
            steps.push_back(sweep);
            std::sort(steps.begin(), steps.end());
            const Vec2 centre{rect.x + hw, rect.y + hh};
            // Each neighbouring pair of steps makes one triangle with the centre; the last corner
            // is repeated because a DrawQuad has four.
            for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
                const Vec2 a = PointOnRectAt(rect, start + dir * steps[i]);
                const Vec2 b = PointOnRectAt(rect, start + dir * steps[i + 1]);
                // Keep the corners counter-clockwise whatever the fill direction.
                if (fill.clockwise) {
                    Emit(out, m, rect, sprite, color, {centre, b, a, a}, sortKey);
                } else {
                    Emit(out, m, rect, sprite, color, {centre, a, b, b}, sortKey);
                }
            }
            return;
        }
    }
}

// The absolute value makes winding irrelevant, and a repeated corner adds a zero term, so the
// fan's triangles measure correctly too.
float ImageGeometry::QuadArea(const DrawQuad& q) {
    float twice = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2& a = q.pos[i];
        const Vec2& b = q.pos[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

}  // namespace engine
