#pragma once
// What every offer on the shop's shelf shares: a click on it opens its popup ("InfoOpen"), and
// the pointer going down outside the popup closes it again.
#include "engine/core/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class Clickable;

class ShopPopupOffer : public engine::Component {
public:
    static constexpr const char* ANIMATOR_BOOL_INFO_OPEN = "InfoOpen";

    engine::Ref<Clickable> _clickable;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::RectTransform> _infoRect;
    bool _isOpen = false;

    virtual void Refresh() = 0;
    void OpenInfo();
    void CloseInfo();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int _listener = 0;
};

// The popup's controller: its "Info" child shows while "InfoOpen" is set.
engine::AnimatorControllerRef InfoPopupController();
