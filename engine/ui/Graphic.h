#pragma once
// Base of everything the UI draws. The renderer reads EffectiveColor() (the colour times the
// selectable tint, the fade alpha and the canvas groups' alpha) and the rect's world corners; the
// EventSystem asks IsRaycastable() and Raycast() to find what the pointer is over.
#include "engine/core/AnimationTargets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component, public ColorTarget {
public:
    Graphic() { MarkKinds(ComponentKinds::Graphic); }
    Color color = Color::White();
    bool raycastTarget = true;

    void DumpState(nlohmann::json& out) const override;

    // Set by a Selectable's colour transition; multiplies the colour.
    Color tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }
    // Extra alpha a toggle uses to show or hide its check mark.
    float fadeAlpha() const { return _fadeAlpha; }
    void CrossFadeAlpha(float alpha) { _fadeAlpha = alpha; }

    // Colour and alpha tracks of an animation drive `color`.
    Color GetAnimatedColor() const override { return color; }
    void SetAnimatedColor(const Color& c) override { color = c; }

    Color EffectiveColor() const;
    float EffectiveAlpha() const { return EffectiveColor().a; }

    RectTransform* rectTransform() const;
    // The nearest canvas on this object or above it (null outside a canvas).
    Canvas* canvas() const;

    // Whether the pointer can hit this graphic at all: active, enabled, a raycast target, and not
    // under a canvas group that lets pointer input through.
    bool IsRaycastable() const;
    // Whether a canvas point lies on the graphic.
    virtual bool Raycast(Vec2 screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _tint = Color::White();
    float _fadeAlpha = 1.0f;
};

template <>
inline constexpr std::uint32_t kComponentKindOf<Graphic> = ComponentKinds::Graphic;

}  // namespace engine
