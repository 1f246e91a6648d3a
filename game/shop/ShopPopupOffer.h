#pragma once
// What every offer on the shop's shelf shares: a click on it opens its popup ("InfoOpen"), and
// the pointer going down outside the popup closes it again.
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class Clickable;

class ShopPopupOffer : public engine::Component {
public:
    static constexpr const char* ANIMATOR_BOOL_INFO_OPEN = "InfoOpen";

    virtual void Refresh() = 0;
    void OpenInfo();
    void CloseInfo();

protected:
    // The offer's shelf card (a parchment panel that opens the popup) under its root.
    engine::Image* BuildCard(engine::Transform& root, engine::Vec2 size);
    // The popup: a layer over the shop with a light veil and the panel, placed at the shop's
    // popup place; `offerCentre` is where the offer's root sits in the shop. Starts hidden.
    engine::Image* BuildPopup(engine::Transform& root, engine::Vec2 offerCentre, engine::Vec2 size);
    // The x of `count` of the popups' buttons side by side in the middle of a popup `width` wide.
    static std::vector<float> ButtonColumns(float width, float spacing, int count);
    static constexpr engine::Vec2 kButtonSize = {260, 88};

    engine::Ref<Clickable> _clickable;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::RectTransform> _infoRect;
    bool _isOpen = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int _listener = 0;
};

// The popup's controller: its "Info" child shows while "InfoOpen" is set.
engine::AnimatorControllerRef InfoPopupController();
