#pragma once
// Quads for picture elements: simple, nine-slice and filled (horizontal, vertical, radial 360).
// Geometry is made in the element's local units (its rectangle) and mapped to the canvas by an
// Affine2D (the element's local-to-canvas map); UVs follow the sprite's region of its bitmap.
#include "engine/core/Math.h"
#include "engine/ui/Affine2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial 360: 0 bottom, 1 right,
    // 2 top, 3 left (where the fill starts).
    int origin = 0;
    bool clockwise = true;  // radial only
    float amount = 1;       // 0..1
};

class ImageGeometry {
public:
    // UV of a point of the sprite at normalised coordinates (0,0 bottom-left .. 1,1 top-right).
    static Vec2 SpriteUv(const Sprite* sprite, Vec2 normalised);

    static void AppendSimple(DrawList& out, const Affine2D& m, const Rect& rect, const SpriteRef& sprite,
                             const Color& color, std::int32_t sortKey = 0);
    // Nine slices: corners keep their size (border pixels × borderScale local units), edges
    // stretch along one axis, the centre along both. Borders wider than the rectangle shrink in
    // proportion so opposite corners meet.
    static void AppendSliced(DrawList& out, const Affine2D& m, const Rect& rect, const SpriteRef& sprite,
                             const Color& color, float borderScale = 1, bool fillCenter = true,
                             std::int32_t sortKey = 0);
    static void AppendFilled(DrawList& out, const Affine2D& m, const Rect& rect, const SpriteRef& sprite,
                             const Color& color, const FillSettings& fill, std::int32_t sortKey = 0);

    // Area of quads in local units, for checks (the shoelace formula on each quad).
    static float QuadArea(const DrawQuad& q);
};

}  // namespace engine
