#pragma once
// A scrolling list: the content rect moves inside the viewport when dragged or scrolled, and is
// held so it never leaves a gap at the top or bottom. Vertical scrolling only.
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ScrollRect() { MarkKinds(ComponentKinds::ScrollRect); }
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // defaults to this object's rect
    bool vertical = true;
    float scrollSensitivity = 40.0f;
    UIEvent<float> onValueChanged;  // the vertical normalised position

    void DumpState(nlohmann::json& out) const override;

    // 1 at the top of the content, 0 at the bottom (1 when the content fits).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    // Scrolls by wheel steps (positive: towards the top).
    void Scroll(float steps);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    RectTransform* View() const;
    // Content bottom and top in viewport space, and the viewport's bottom and top.
    bool Bounds(float& contentMin, float& contentMax, float& viewMin, float& viewMax) const;
    void MoveContent(float dy);

protected:
    // Live ones are listed (ComponentRegistry) so per-frame code need not search the scenes.
    void OnEnable() override;
    void OnDisable() override;
};

template <>
inline constexpr std::uint32_t kComponentKindOf<ScrollRect> = ComponentKinds::ScrollRect;

}  // namespace engine
