#pragma once
// Shared by the widgets that must never keep keyboard focus: once their object is the current
// selection, the selection is cleared at the end of that frame.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class SelectionClearer {
public:
    // Starts the end-of-frame clearing on `owner` when `selected` is the current selection and no
    // clearing is pending.
    void Check(engine::Component& owner, const engine::GameObject* selected);

private:
    engine::Coroutine ClearAtEndOfFrame(const engine::GameObject* selected);
    bool _pending = false;
};
