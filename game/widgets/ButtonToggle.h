#pragma once
// A toggle drawn by an animator: every frame the animator's "IsToggled" follows the toggle, and
// the toggle never keeps the selection past the frame it was chosen in.
#include "engine/core/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "game/widgets/SelectionClearer.h"

class ButtonToggle : public engine::Component {
public:
    static constexpr const char* ANIMATOR_BOOL_IS_TOGGLED = "IsToggled";

    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Animator> _animator;


protected:
    void Update() override;
    void OnDisable() override { _clearer = {}; }

private:
    SelectionClearer _clearer;
};
