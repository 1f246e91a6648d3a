/*
 * Does nothing without a toggle; the animator is optional, and the selection check runs either
 * way.
 */
#include "game/widgets/ButtonToggle.h"

void ButtonToggle::Update() {
    if (!_toggle) return;
    if (_animator) _animator->SetBool(ANIMATOR_BOOL_IS_TOGGLED, _toggle->isOn());
    _clearer.Check(*this, &_toggle->gameObject());
}
