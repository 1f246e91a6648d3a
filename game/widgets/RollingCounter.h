#pragma once
// A number that counts up: put on a text's object, it rolls what it shows from the old amount to
// a higher new one over a short while on the unscaled clock, and drops to a lower one at once.
#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "engine/ui/Text.h"

class RollingCounter : public engine::Component {
public:
    // Writes `value` on `text` through the counter on its object (added on first use; the first
    // value is written at once).
    static void Show(engine::Text& text, int value);

    int Target() const { return _target; }

    static constexpr float kRollTime = 0.5f;

private:
    void Set(engine::Text& text, int value);
    bool _known = false;
    int _shown = 0;
    int _target = 0;
    engine::Tween _roll;
};
