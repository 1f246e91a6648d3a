/*
 * Turns pointer callbacks into events. Entering plays the hover sound if one is set, then tells
 * the listeners, then sets the animator flag; on leaving, too, listeners run before the flag
 * changes.
 */
#include "game/widgets/Clickable.h"

#include "game/audio/SoundsManager.h"

void Clickable::OnPointerClick(engine::PointerEventData&) { OnClickEvent.Invoke(); }

void Clickable::OnPointerEnter(engine::PointerEventData&) {
    if (_hoverSound != ESoundName::None) SoundsManager::PlaySound(_hoverSound);
    OnHoverInEvent.Invoke();
    SetHovered(true);
}

void Clickable::OnPointerExit(engine::PointerEventData&) {
    OnHoverOutEvent.Invoke();
    SetHovered(false);
}

void Clickable::SetHovered(bool hovered) {
    if (_animator) _animator->SetBool(ANIMATOR_BOOL_IS_HOVERED, hovered);
}
