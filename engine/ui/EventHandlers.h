#pragma once
// The events the EventSystem sends. A component takes an event by deriving from its interface; the
// EventSystem finds handlers by asking each component of the hit object (or its nearest parent
// that has one).
#include "engine/ui/PointerEventData.h"

namespace engine {

struct IEventHandler {
    virtual ~IEventHandler() = default;
};
struct IPointerEnterHandler : virtual IEventHandler {
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler : virtual IEventHandler {
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler : virtual IEventHandler {
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler : virtual IEventHandler {
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler : virtual IEventHandler {
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler : virtual IEventHandler {
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler : virtual IEventHandler {
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler : virtual IEventHandler {
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct ISelectHandler : virtual IEventHandler {
    virtual void OnSelect() = 0;
};
struct IDeselectHandler : virtual IEventHandler {
    virtual void OnDeselect() = 0;
};
// A pointer target that is not a Selectable but that a player can still reach with the arrows,
// Tab or a gamepad and press with Return (a card of the hand, a spot to search). Selectables are
// navigable by themselves while interactable.
struct INavigable : virtual IEventHandler {
    virtual bool IsNavigable() const { return true; }
};
// A handler that only keeps presses from what lies under it (a dialog's veil). On a small screen
// a small control's enlarged target may lie over it (see EventSystem::Raycast).
struct IPressBlocker : virtual IEventHandler {};

}  // namespace engine
