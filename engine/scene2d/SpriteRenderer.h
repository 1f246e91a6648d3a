#pragma once
// A picture in the world, drawn by sorting layer, then sorting order, then hierarchy order.
#include <string>

#include "engine/core/AnimationTargets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component, public ColorTarget {
public:
    enum class DrawMode { Simple, Sliced };

    SpriteRef sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    DrawMode drawMode = DrawMode::Simple;
    Vec2 size{1, 1};  // world units, used by the sliced mode

    void DumpState(nlohmann::json& out) const override;

    Color GetAnimatedColor() const override { return color; }
    void SetAnimatedColor(const Color& c) override { color = c; }

    int sortingLayerValue() const;
    // Size of the picture in local units (before the transform's scale).
    Vec2 localSize() const;
    // The picture's rectangle in local space, pivot at the origin.
    Rect localBounds() const;
    // Axis-aligned world bounds.
    Rect bounds() const;

protected:
    // Live ones are listed (ComponentRegistry) so per-frame code need not search the scenes.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
