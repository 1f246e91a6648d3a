/*
 * Measures the content and the viewport along y in the viewport's local space and turns the
 * difference into a normalised position. Wheel steps and drags both become a change of that
 * position, which is clamped to 0..1 and applied by shifting the content's anchored y. No
 * measurement is kept between calls: each read or move goes through Bounds again, so it works with
 * the rects as they are now.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return ComponentCast<RectTransform>(&transform());
}

bool ScrollRect::Bounds(float& cMin, float& cMax, float& vMin, float& vMax) const {
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (c == nullptr || v == nullptr) return false;
    Vec2 corners[4];
    c->GetWorldCorners(corners);
    Vec2 lo, hi;
    // Corners 0 and 2 are opposite ones, bottom-left and top-right. The min and max below keep the
    // order right even when the content is flipped relative to the viewport. On false the four
    // outputs are left unset, so callers must return before using them.
    if (!v->ScreenPointToLocalPoint(corners[0], lo) || !v->ScreenPointToLocalPoint(corners[2], hi)) return false;
    const Rect vr = v->rect();
    cMin = std::min(lo.y, hi.y);
    cMax = std::max(lo.y, hi.y);
    vMin = vr.yMin();
    vMax = vr.yMax();
    return true;
}

float ScrollRect::verticalNormalizedPosition() const {
    float cMin, cMax, vMin, vMax;
    if (!Bounds(cMin, cMax, vMin, vMax)) return 1;
    const float hidden = (cMax - cMin) - (vMax - vMin);
    if (hidden <= 0) return 1;
    // With the viewport at 0..100 and the content at -150..100, hidden is 150 and the result is
    // 150 / 150 = 1, the top. When both bottoms meet it is 0.
    return Mathf::Clamp01((vMin - cMin) / hidden);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    float cMin, cMax, vMin, vMax;
    if (!Bounds(cMin, cMax, vMin, vMax)) return;
    const float hidden = (cMax - cMin) - (vMax - vMin);
    if (hidden <= 0) {
        MoveContent(vMax - cMax);  // content that fits sits at the top
        return;
    }
    // The getter solved for the content's bottom: with hidden 150 and the viewport's bottom at 0,
    // v = 0.5 wants -75, so content resting at -150 moves up by 75.
    const float wantMin = vMin - Mathf::Clamp01(v) * hidden;
    MoveContent(wantMin - cMin);
}

void ScrollRect::MoveContent(float dy) {
    RectTransform* c = content.Get();
    if (c == nullptr || dy == 0) return;
    const Vec2 p = c->anchoredPosition();
    c->SetAnchoredPosition({p.x, p.y + dy});
    // Listeners get the position measured after the move. A shift of zero returned above, so
    // pushing against an end raises no event.
    onValueChanged.Invoke(verticalNormalizedPosition());
}

void ScrollRect::Scroll(float steps) {
    if (!vertical || !isActiveAndEnabled()) return;
    float cMin, cMax, vMin, vMax;
    if (!Bounds(cMin, cMax, vMin, vMax)) return;
    const float hidden = (cMax - cMin) - (vMax - vMin);
    if (hidden <= 0) return;
    // Scrolling towards the top moves the content down; it stops at either end.
    SetVerticalNormalizedPosition(verticalNormalizedPosition() + steps * scrollSensitivity / hidden);
}

void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!vertical || !isActiveAndEnabled()) return;
    float cMin, cMax, vMin, vMax;
    if (!Bounds(cMin, cMax, vMin, vMax)) return;
    const float hidden = (cMax - cMin) - (vMax - vMin);
    if (hidden <= 0) return;
    // Dragging up moves the content up, towards its bottom end.
    SetVerticalNormalizedPosition(verticalNormalizedPosition() - e.delta.y / hidden);
}

void ScrollRect::OnEndDrag(PointerEventData&) {}

void ScrollRect::DumpState(nlohmann::json& out) const { out["verticalNormalizedPosition"] = verticalNormalizedPosition(); }

void ScrollRect::OnEnable() { ComponentRegistry<ScrollRect>::Add(this); }
void ScrollRect::OnDisable() { ComponentRegistry<ScrollRect>::Remove(this); }

}  // namespace engine
