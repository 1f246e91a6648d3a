/*
 * Tracks member toggles and pushes on/off states to them so that they agree. Toggles() resolves
 * the stored references into a separate list of pointers, and the loops that raise events run over
 * that list, so a listener may register or unregister a toggle without upsetting them.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : _toggles)
        if (Toggle* t = r.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (t == nullptr) return;
    std::erase_if(_toggles, [](const Ref<Toggle>& r) { return r == nullptr; });
    // SetGroup and OnEnable can both register the same toggle. Listed twice, it would appear twice
    // in ActiveToggles, and the test for the last one on in Toggle::Set would miss it.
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

// Goes through SetFromGroup, so it switches off even the last toggle, whatever allowSwitchOff
// says.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* t : Toggles()) t->SetFromGroup(false, notify);
}

void ToggleGroup::EnsureValidState() {
    const auto all = Toggles();
    if (all.empty()) return;
    const auto on = ActiveToggles();
    if (on.empty()) {
        // The first one is the earliest registered of those still alive, and its listeners are
        // told.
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
