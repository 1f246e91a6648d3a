#pragma once
// The arrow beside the table's left menu that marks the active navigation button. Its animator
// has one trigger per menu button, named after the button.
#include <string>

#include "engine/core/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LeftMenuArrow : public engine::Component {
public:
    engine::Ref<engine::Animator> _animator;
    std::string currentButton;  // the name of the button it points at

    // Stores the button and fires the trigger of its name.
    void Refresh(const std::string& button);

    void DumpState(nlohmann::json& out) const override;
};
