#include "engine/ui/Toggle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/ToggleGroup.h"

namespace engine {

// ---- Toggle -------------------------------------------------------------------------------

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(this);
    _group = group;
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

// ---- ToggleGroup --------------------------------------------------------------------------

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : _toggles)
        if (Toggle* t = r.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (t == nullptr) return;
    std::erase_if(_toggles, [](const Ref<Toggle>& r) { return r == nullptr; });
    if (std::none_of(_toggles.begin(), _toggles.end(), [t](const Ref<Toggle>& r) { return r.Get() == t; }))
        _toggles.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(_toggles, [t](const Ref<Toggle>& r) { return r == nullptr || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    for (Toggle* t : Toggles())
        if (t != on) t->SetFromGroup(false, notify);
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto all = Toggles();
    return std::any_of(all.begin(), all.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out = Toggles();
    std::erase_if(out, [](const Toggle* t) { return !t->isOn(); });
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* t : Toggles()) t->SetFromGroup(false, notify);
}

void ToggleGroup::EnsureValidState() {
    const auto all = Toggles();
    if (all.empty()) return;
    const auto on = ActiveToggles();
    if (on.empty()) {
        if (!allowSwitchOff) all.front()->SetFromGroup(true, true);
        return;
    }
    // More than one on (set before they joined): the first one found stays on.
    NotifyToggleOn(on.front(), true);
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::DumpState(nlohmann::json& out) const {
    out["allowSwitchOff"] = allowSwitchOff;
    out["toggles"] = static_cast<int>(Toggles().size());
}

}  // namespace engine
