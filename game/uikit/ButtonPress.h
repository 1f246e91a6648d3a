#pragma once
// A button that gives under the finger: while it is held down it sits a little smaller, and it
// comes back to its size when let go (or when the pointer slides off it).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"

class ButtonPress : public engine::Component {
public:
    static constexpr float kPressedScale = 0.94f;
    engine::Ref<engine::Selectable> _control;

    bool IsDown() const { return _down; }

protected:
    void LateUpdate() override {
        const engine::Selectable* control = _control.Get();
        const bool down = control && control->isPointerDown() && control->isPointerInside() && control->IsInteractable();
        if (down == _down) return;
        _down = down;
        engine::Vec3& scale = transform().localScale;
        if (down) {
            _rest = scale;
            scale = {_rest.x * kPressedScale, _rest.y * kPressedScale, _rest.z};
        } else {
            scale = _rest;
        }
    }
    void OnDisable() override {
        if (_down) transform().localScale = _rest;
        _down = false;
    }

private:
    bool _down = false;
    engine::Vec3 _rest{1, 1, 1};
};
