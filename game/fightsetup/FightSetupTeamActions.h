#pragma once
// The switch between the player's two saved fight teams on the fight setup screens: tapping it
// opens a drop-down with the two teams; a press anywhere else closes it again.
#include <cstdint>

#include "engine/core/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

class FightSetupTeamActions : public engine::Component {
public:
    // Set in the screen.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Toggle> _toggleTeam1;
    engine::Ref<engine::Toggle> _toggleTeam2;
    engine::Ref<engine::RectTransform> _dropdownRect;

    // Closed, the toggles showing the active team (without running their handlers).
    void Initialize();
    void OnSwitchClicked();
    void Close();
    void OnTeam1Toggled(bool on);
    void OnTeam2Toggled(bool on);
    bool IsOpen() const { return _isOpen; }


protected:
    void Update() override;

private:
    void SetOpen(bool open);
    bool _isOpen = false;
    std::int64_t _openedFrame = -1;
};
