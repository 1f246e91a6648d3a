#pragma once
// The fight's game-speed toggles: pause and normal speed, through the global time speed. Showing
// the current speed never changes it.
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

class SpeedButtonsController : public engine::Component {
public:
    // Set in the scene (both toggles share one group).
    engine::Ref<engine::Toggle> _pauseToggle;
    engine::Ref<engine::Toggle> _normalToggle;

    // Switches on the toggle of the current speed without raising its handler.
    void RefreshTogglesStatus();
    // Toggle handlers: a toggle that goes on sets its speed; one that goes off does nothing.
    void OnPauseToggleValueChanged(bool isOn);
    void OnNormalToggleValueChanged(bool isOn);

};
