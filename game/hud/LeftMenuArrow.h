#pragma once
// The arrow beside the table's left menu that marks the active navigation button.
#include "engine/core/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

enum class EArrowPosition : int { Top = 0, MidTop = 1, MidDown = 2, Down = 3 };

class LeftMenuArrow : public engine::Component {
public:
    engine::Ref<engine::Animator> _animator;
    EArrowPosition currentPosition = EArrowPosition::Top;

    // Stores the position and fires the trigger of that name.
    void Refresh(EArrowPosition position);
    static const char* TriggerName(EArrowPosition position);

    void DumpState(nlohmann::json& out) const override;
};
