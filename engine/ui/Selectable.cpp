/*
 * Tracks hover, press and selection as three separate flags and shows the result as a tint. The
 * event handlers only update a flag and then call ApplyTransition, which works out the state
 * afresh from the flags, the control's own switch and the canvas groups. The state itself is never
 * stored, so a change in a canvas group takes effect at the next LateUpdate.
 */
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Selectable::SetInteractable(bool v) {
    // The flag changes before the selection is dropped, so a tint update during deselection
    // already sees the control as disabled.
    interactable = v;
    if (!v && EventSystem::current() && EventSystem::current()->currentSelectedGameObject() == &gameObject())
        EventSystem::current()->SetSelectedGameObject(nullptr);
    ApplyTransition();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

// The order of the tests sets the priority. A control that is hovered, selected and held shows
// Pressed, and on release it shows Selected, because selection is tested before hover.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_selected) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    if (IsInteractable()) Select();
    // The press is recorded even when the control is not interactable; the Disabled test comes
    // first and hides it.
    _pointerDown = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // Cleared without asking whether the control is interactable, so one switched off in mid-press
    // does not stay pressed.
    _pointerDown = false;
    ApplyTransition();
}

void Selectable::OnSelect() {
    _selected = true;
    ApplyTransition();
}

void Selectable::OnDeselect() {
    _selected = false;
    ApplyTransition();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTransition(); }

// Hover and press are forgotten here, so a control that misses its exit or release event while
// disabled does not come back looking pressed.
void Selectable::OnDisable() {
    _pointerInside = false;
    _pointerDown = false;
    ApplyTransition();
}

// Canvas groups can change without telling anyone, so the state is checked once a frame; the
// graphic is only re-tinted when the tint that state calls for differs from the one it has.
void Selectable::LateUpdate() { ApplyTransition(); }

void Selectable::ApplyTransition() {
    Graphic* g = targetGraphic.Get();
    if (g == nullptr || transition != Transition::ColorTint) return;
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    const float m = colors.colorMultiplier;
    // Alpha is multiplied too, and clamping caps each channel: a multiplier of 2 turns the default
    // disabled colour, 0.784 with alpha 0.5, into opaque white.
    const Color tint{Mathf::Clamp01(c.r * m), Mathf::Clamp01(c.g * m), Mathf::Clamp01(c.b * m), Mathf::Clamp01(c.a * m)};
    if (g->tint() != tint) g->SetTint(tint);
}

void Selectable::DumpState(nlohmann::json& out) const {
    // Indexed by the enum's value, so the names must stay in the order of SelectionState.
    static constexpr const char* kStates[] = {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"};
    out["interactable"] = interactable;
    out["isInteractable"] = IsInteractable();
    out["state"] = kStates[static_cast<int>(currentSelectionState())];
}

}  // namespace engine
