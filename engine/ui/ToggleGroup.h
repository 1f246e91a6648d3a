#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void DumpState(nlohmann::json& out) const override;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Switches every other registered toggle off.
    void NotifyToggleOn(Toggle* on, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // With allowSwitchOff off and no toggle on, switches the first one on.
    void EnsureValidState();

protected:
    void Start() override;

private:
    std::vector<Toggle*> Toggles() const;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
