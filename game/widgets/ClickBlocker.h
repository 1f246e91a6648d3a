#pragma once
// Swallows clicks: a click on it goes no further, and it takes the selection for itself.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

class ClickBlocker : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& e) override;
};
