#pragma once
// Swallows clicks: a click on it goes no further, and it takes the selection for itself. On a
// phone a small control's enlarged target may lie over it.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

class ClickBlocker : public engine::Component, public engine::IPointerClickHandler, public engine::IPressBlocker {
public:
    void OnPointerClick(engine::PointerEventData& e) override;
};
