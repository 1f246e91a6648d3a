#pragma once
// A small confirmation dialog: optional confirm, cancel and close buttons, and the action that
// confirming runs. Subclasses (the season's entrance fee) override OnConfirmClick and Open.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Animator.h"
#include "engine/ui/Button.h"

class DialogTip : public engine::Component {
public:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Button> _cancelButton;
    engine::Ref<engine::Button> _closeButton;

    void SetConfirmAction(std::function<void()> onConfirm) { _onConfirm = std::move(onConfirm); }
    virtual void OnConfirmClick();
    virtual void Open();
    void OnCloseClick();


protected:
    void Start() override;
    void OnDestroy() override;

    std::function<void()> _onConfirm;

private:
    int _confirmListener = 0, _cancelListener = 0, _closeListener = 0;
};
