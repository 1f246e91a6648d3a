/*
 * Keeps one on/off state in step with a graphic, listeners and an optional group. Clicks and
 * callers go through Set, which consults the group; the group answers through SetFromGroup, which
 * does not, so the two never call each other in circles. Membership follows enabling: OnEnable
 * registers, while OnDisable and OnDestroy unregister.
 */
#include "engine/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(this);
    _group = group;
    // A disabled toggle only remembers the group here and registers in OnEnable.
    if (group != nullptr && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    ToggleGroup* g = _group.Get();
    const bool grouped = g != nullptr && g->isActiveAndEnabled() && isActiveAndEnabled();
    // The group keeps its last toggle on: switching it off is refused and raises nothing.
    if (grouped && !on && !g->allowSwitchOff) {
        const auto on_ = g->ActiveToggles();
        if (on_.size() == 1 && on_.front() == this) return;
    }
    _isOn = on;
    // The state is stored first, so listeners of the toggles going off already see this one on;
    // its own listeners run last.
    if (grouped && on) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::SetFromGroup(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(_isOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = _group.Get()) g->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = _group.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = _group.Get()) g->UnregisterToggle(this);
}

void Toggle::DumpState(nlohmann::json& out) const {
    Selectable::DumpState(out);
    out["isOn"] = _isOn;
}

}  // namespace engine
