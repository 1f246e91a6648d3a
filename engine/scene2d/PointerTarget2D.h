#pragma once
// Makes a world object clickable: a box (its own size and offset, or the bounds of the sprite on
// the same object when the size is zero) that the EventSystem tests the pointer against. Among
// overlapping targets the one drawn on top wins: higher sorting layer, then higher order, then
// later in the scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PointerTarget2D : public Component {
public:
    Vec2 size{0, 0};  // local units; zero: take the sprite's bounds
    Vec2 offset{0, 0};
    // Used when the object has no SpriteRenderer.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void DumpState(nlohmann::json& out) const override;

    Rect localBox() const;
    bool OverlapPoint(Vec2 worldPoint) const;
    int sortingLayerValue() const;
    int effectiveSortingOrder() const;
    // True when a draws strictly before (under) b by layer and order.
    static bool DrawsBefore(const PointerTarget2D& a, const PointerTarget2D& b);

protected:
    // Live ones are listed (ComponentRegistry) so per-frame code need not search the scenes.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
