#pragma once
// The settings' reset of the save: asks twice. The first Yes shows the second confirmation; the
// second Yes replaces the save by a new game, which starts from the main menu. No closes it.
#include "engine/core/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class SaveReset : public engine::Component {
public:
    engine::Ref<engine::GameObject> _dialog;              // shown while asking
    engine::Ref<engine::GameObject> _secondConfirmation;  // "are you sure?"

    void OnButtonResetOpenClicked();
    void OnButtonYesClicked();
    void OnButtonNoClicked();
    void Refresh();
    bool IsSure() const { return _isSure; }

    void DumpState(nlohmann::json& out) const override;

private:
    bool _isSure = false;
};
