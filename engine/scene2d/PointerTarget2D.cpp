/*
 * Tests world points against a box in the object's local space and tells how the target sorts
 * against others. A SpriteRenderer on the same object overrides the target's own layer and order,
 * and lends its bounds when size is zero. Targets are registered while enabled.
 */
#include "engine/scene2d/PointerTarget2D.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene2d/SortingLayer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/ComponentRegistry.h"

namespace engine {

Rect PointerTarget2D::localBox() const {
    // Both sides must be zero. Without a SpriteRenderer the result is then an empty box, which
    // OverlapPoint() never hits.
    if (size.x == 0 && size.y == 0) {
        if (const SpriteRenderer* sr = GetComponent<SpriteRenderer>()) {
            Rect r = sr->localBounds();
            r.x += offset.x;
            r.y += offset.y;
            return r;
        }
    }
    // The offset is the centre of the box: size {2, 1} with offset {1, 0} spans x 0 to 2 and y
    // -0.5 to 0.5.
    return Rect{offset.x - size.x * 0.5f, offset.y - size.y * 0.5f, size.x, size.y};
}

bool PointerTarget2D::OverlapPoint(Vec2 worldPoint) const {
    const Affine2D m = Affine2D::World(transform());
    if (!m.Invertible()) return false;
    // Moving the point into local space lets a plain upright box test serve rotated and scaled
    // objects.
    const Vec2 local = m.Inverse().Apply(worldPoint);
    const Rect r = localBox();
    return r.width > 0 && r.height > 0 && local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() &&
           local.y <= r.yMax();
}

int PointerTarget2D::sortingLayerValue() const {
    if (const SpriteRenderer* sr = GetComponent<SpriteRenderer>()) return sr->sortingLayerValue();
    return SortingLayer::GetLayerValueFromName(sortingLayerName);
}

int PointerTarget2D::effectiveSortingOrder() const {
    if (const SpriteRenderer* sr = GetComponent<SpriteRenderer>()) return sr->sortingOrder;
    return sortingOrder;
}

bool PointerTarget2D::DrawsBefore(const PointerTarget2D& a, const PointerTarget2D& b) {
    const int la = a.sortingLayerValue(), lb = b.sortingLayerValue();
    // The order counts only within one layer. On a full tie the answer is false both ways round,
    // which leaves the choice to the caller.
    if (la != lb) return la < lb;
    return a.effectiveSortingOrder() < b.effectiveSortingOrder();
}

void PointerTarget2D::DumpState(nlohmann::json& out) const {
    const Rect r = localBox();
    out["box"] = {r.x, r.y, r.width, r.height};
}

void PointerTarget2D::OnEnable() { ComponentRegistry<PointerTarget2D>::Add(this); }
void PointerTarget2D::OnDisable() { ComponentRegistry<PointerTarget2D>::Remove(this); }

}  // namespace engine
