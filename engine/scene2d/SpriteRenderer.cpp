/*
 * Works out a sprite's rectangle in steps: its size in local units, that size placed around the
 * pivot, then the world box around the transformed corners. The layer value is looked up by name
 * at each call, so newly registered layers take effect at once.
 */
#include "engine/scene2d/SpriteRenderer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene2d/SortingLayer.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/ColorJson.h"
#include "engine/ui/ComponentRegistry.h"

namespace engine {

int SpriteRenderer::sortingLayerValue() const { return SortingLayer::GetLayerValueFromName(sortingLayerName); }

Vec2 SpriteRenderer::localSize() const {
    if (drawMode == DrawMode::Sliced) return size;
    // Also guards the division below, where a size of 200 by 100 at 100 pixels per unit becomes 2
    // by 1.
    if (!sprite || sprite->pixelsPerUnit <= 0) return {0, 0};
    return sprite->size() / sprite->pixelsPerUnit;
}

Rect SpriteRenderer::localBounds() const {
    const Vec2 s = localSize();
    const Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    // A 2 by 1 picture with pivot {0.5, 0} spans x -1 to 1 and y 0 to 1.
    return Rect{-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect SpriteRenderer::bounds() const {
    const Rect r = localBounds();
    const Affine2D m = Affine2D::World(transform());
    // All four corners are needed because of rotation: a 2 by 2 square turned by 45 degrees spans
    // about 2.83 each way.
    const Vec2 c[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMax(), r.yMin()}), m.Apply({r.xMax(), r.yMax()}),
                       m.Apply({r.xMin(), r.yMax()})};
    // Starting from a corner, not from zero, keeps the world origin out of the box.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::DumpState(nlohmann::json& out) const {
    out["sprite"] = sprite ? sprite->name : std::string();
    out["color"] = ColorToHex(color);
    out["sortingLayer"] = sortingLayerName;
    out["sortingOrder"] = sortingOrder;
    out["flipX"] = flipX;
    out["flipY"] = flipY;
}

void SpriteRenderer::OnEnable() { ComponentRegistry<SpriteRenderer>::Add(this); }
void SpriteRenderer::OnDisable() { ComponentRegistry<SpriteRenderer>::Remove(this); }

}  // namespace engine
