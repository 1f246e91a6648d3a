/*
 * Animates a number inside a label: each Show finds or adds the counter beside the text, and Set
 * decides between a tween and an immediate write.
 */
#include "game/widgets/RollingCounter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

void RollingCounter::Show(engine::Text& text, int value) {
    RollingCounter* counter = text.GetComponent<RollingCounter>();
    if (!counter) counter = text.gameObject().AddComponent<RollingCounter>();
    counter->Set(text, value);
}

void RollingCounter::Set(engine::Text& text, int value) {
    if (_known && value == _target) return;  // already showing it, or on its way there
    // The old roll must stop before a new one starts, or both would write the label. _shown keeps
    // the last number written: a roll from 100 to 200 cut at 150 by a new value of 300 goes on
    // from 150.
    _roll.Kill();
    const bool rises = _known && value > _target;  // a fall shows at once, even mid-roll
    _known = true;
    _target = value;
    if (!rises) {
        _shown = value;
        text.SetText(std::to_string(value));
        return;
    }
    // The tween may outlive the label or the counter, so it holds Refs and checks both on each
    // step.
    engine::Ref<engine::Text> label(&text);
    engine::Ref<RollingCounter> self(this);
    _roll = engine::Tween::Int(_shown, value, kRollTime, [label, self](int shown) {
                if (!label || !self) return;
                self->_shown = shown;
                label->SetText(std::to_string(shown));
            })
                .SetEase(engine::Ease::OutQuad)
                .SetUpdate(true)
                .SetTarget(gameObject());
}
