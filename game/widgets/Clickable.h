#pragma once
// A plain pointer target (UI or world object) that tells its listeners about clicks and hovering,
// plays its hover sound and drives the "IsHovered" flag of its animator.
#include "engine/core/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/audio/ESoundName.h"

class Clickable : public engine::Component,
                  public engine::IPointerClickHandler,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler,
                  public engine::INavigable {
public:
    static constexpr const char* ANIMATOR_BOOL_IS_HOVERED = "IsHovered";

    ESoundName _hoverSound = ESoundName::None;
    engine::Ref<engine::Animator> _animator;

    engine::Event<> OnClickEvent;
    engine::Event<> OnHoverInEvent;
    engine::Event<> OnHoverOutEvent;

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;


private:
    void SetHovered(bool hovered);
};
