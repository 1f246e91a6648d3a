#pragma once
// Who pushes, on the fight's head-up display: the pushing side's icon fills with the push timer,
// the push picture shows while the player pushes and the hold picture while the opponent does.
#include "engine/core/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class FightUIPusherIcons : public engine::Component {
public:
    static constexpr std::string_view TRIGGER_CHANGE = "Change";

    // Set in the scene.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Image> _leftIcon;
    engine::Ref<engine::Image> _rightIcon;
    engine::Ref<engine::GameObject> _pushImage;
    engine::Ref<engine::GameObject> _holdImage;

    void Refresh();
    // The push changed sides: refresh and play "Change".
    void OnPusherChanged();

};
