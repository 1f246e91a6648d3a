/*
 * Works out a graphic's final colour, the canvas it belongs to and whether the pointer can hit it.
 * The colour is computed on each call from the current fields and the canvas groups, with no
 * cached copy here. Being enabled or disabled marks the canvases' graphics dirty.
 */
#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ColorJson.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::EffectiveColor() const {
    Color c = color * _tint;
    // Fade and group alpha scale the alpha alone: 0.8 with a white tint, a fade of 0.5 and a group
    // alpha of 0.5 gives 0.2.
    c.a *= _fadeAlpha * CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

RectTransform* Graphic::rectTransform() const { return ComponentCast<RectTransform>(&transform()); }

Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        Canvas* c = t->gameObject().GetComponent<Canvas>();
        // A disabled canvas is passed over, so the climb can end at an enabled one further up.
        if (c != nullptr && c->enabled()) return c;
    }
    return nullptr;
}

// Canvases keep their draw lists between frames; a graphic that starts or stops changes them.
void Graphic::OnEnable() { CanvasUpdateRegistry::MarkGraphicsDirty(); }
void Graphic::OnDisable() { CanvasUpdateRegistry::MarkGraphicsDirty(); }

bool Graphic::IsRaycastable() const {
    return raycastTarget && isActiveAndEnabled() && CanvasGroup::AllowsRaycasts(gameObject());
}

bool Graphic::Raycast(Vec2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    return rt != nullptr && rt->ContainsScreenPoint(screenPoint);
}

void Graphic::DumpState(nlohmann::json& out) const {
    out["color"] = ColorToHex(color);
    out["raycastTarget"] = raycastTarget;
    out["effectiveAlpha"] = EffectiveAlpha();
}

}  // namespace engine
