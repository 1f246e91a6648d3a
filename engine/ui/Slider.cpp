/*
 * Keeps a number within two limits, shows it through the anchors of a fill and a handle, and reads
 * it back from the pointer. Every change of the value goes through Set, which clamps, compares,
 * stores, redraws and then notifies. A press or drag is converted to a 0..1 position along the
 * area the handle or fill moves in, and takes the same path. Changes to the limits, rounding or
 * direction redraw as well, since they can alter the picture while the value stays.
 */
#include "engine/ui/Slider.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // NaN compares unequal to everything, itself included, so it would pass the check in Set as a
    // new value each time. The ordered lo and hi let the limits be given in reverse.
    if (std::isnan(v)) v = _min;
    const float lo = std::fmin(_min, _max), hi = std::fmax(_min, _max);
    v = Mathf::Clamp(v, lo, hi);
    if (_wholeNumbers) v = std::nearbyint(v);  // halves to the even neighbour
    return v;
}

void Slider::Set(float v, bool notify) {
    const float nv = ClampValue(v);
    // The clamped value is compared, so pushing past a limit the slider already sits at neither
    // redraws nor notifies. The visuals are updated before the event, so listeners find the fill
    // and handle in place.
    if (nv == _value) return;
    _value = nv;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

void Slider::SetMinValue(float v) {
    _min = v;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    _max = v;
    Set(_value, true);
    // Set returns early when the value survives the new limit, yet its share of the range has
    // moved: 5 in 0..10 stands at 0.5, and in 0..20 at 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    _wholeNumbers = v;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    _direction = d;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by.
    if (Mathf::Approximately(_min, _max)) return 0;
    return Mathf::InverseLerp(_min, _max, _value);
}

void Slider::UpdateVisuals() {
    const bool reverse = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    const int axis = (_direction == Direction::LeftToRight || _direction == Direction::RightToLeft) ? 0 : 1;
    const float n = normalizedValue();
    auto setAxis = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };

    if (RectTransform* fill = fillRect.Get()) {
        Vec2 amin{0, 0}, amax{1, 1};
        Image* img = fill->gameObject().GetComponent<Image>();
        if (img != nullptr && img->type == Image::Type::Filled) {
            img->SetFillAmount(n);  // a filled picture shows the value itself
        } else if (reverse) {
            // The fill grows from the far end: n = 0.25 gives anchors 0.75..1 here, and 0..0.25 in
            // the forward directions. The other axis keeps 0..1.
            setAxis(amin, 1 - n);
        } else {
            setAxis(amax, n);
        }
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 amin{0, 0}, amax{1, 1};
        const float at = reverse ? 1 - n : n;
        setAxis(amin, at);
        // Both anchors meet at one point along the axis, so the handle follows the value without
        // stretching.
        setAxis(amax, at);
        handle->SetAnchors(amin, amax);
    }
}

void Slider::SetFromPointer(Vec2 screenPoint) {
    // Measured along the area the handle (or the fill) moves in, as the player sees it.
    const RectTransform* area = nullptr;
    // The parent is measured, not the handle itself, because anchors are fractions of the parent's
    // rect; this makes the pointer's fraction match the one UpdateVisuals sets.
    if (RectTransform* h = handleRect.Get()) area = ComponentCast<const RectTransform>(h->parent());
    if (area == nullptr)
        if (RectTransform* f = fillRect.Get()) area = ComponentCast<const RectTransform>(f->parent());
    if (area == nullptr) area = ComponentCast<const RectTransform>(&transform());
    if (area == nullptr) return;
    Vec2 local;
    if (!area->ScreenPointToLocalPoint(screenPoint, local)) return;
    const Rect r = area->rect();
    const bool horizontal = _direction == Direction::LeftToRight || _direction == Direction::RightToLeft;
    float n = horizontal ? Mathf::InverseLerp(r.xMin(), r.xMax(), local.x)
                         : Mathf::InverseLerp(r.yMin(), r.yMax(), local.y);
    // Undoes the mirroring of UpdateVisuals: a press a quarter of the way from the left of a
    // RightToLeft slider means 0.75.
    if (_direction == Direction::RightToLeft || _direction == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // The base class has already handled the press; a simulated one stops here and leaves the
    // value alone.
    if (e.button != PointerButton::Left || !IsInteractable() || e.isSimulated) return;
    SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(e.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The fill and handle references are plain fields, so assigning them redraws nothing; enabling
    // places them for the current value.
    UpdateVisuals();
}

void Slider::DumpState(nlohmann::json& out) const {
    Selectable::DumpState(out);
    out["value"] = _value;
    out["minValue"] = _min;
    out["maxValue"] = _max;
    out["wholeNumbers"] = _wholeNumbers;
}

}  // namespace engine
