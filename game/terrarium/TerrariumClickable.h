#pragma once
// The pet target of a terrarium bug: a click shows a heart over the bug, plays the love sound and
// counts one pet for the achievements. Off (disabled) outside the terrarium.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

class TerrariumClickable : public engine::Component, public engine::IPointerClickHandler {
public:
    void Initialize() {}
    void OnPointerClick(engine::PointerEventData& e) override;
    // The pet itself (a click, or a test).
    void Pet();
    int Pets() const { return _pets; }


private:
    int _pets = 0;
};
