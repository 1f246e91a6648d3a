#pragma once
// Makes a control act the moment the pointer (mouse or touch) goes down on it rather than when it
// is released, so a timing press is judged on the frame the finger lands.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

class CatchPressArea : public engine::Component, public engine::IPointerDownHandler {
public:
    std::function<void()> onPress;

    void OnPointerDown(engine::PointerEventData&) override {
        if (onPress) onPress();
    }
};
