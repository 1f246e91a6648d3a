/*
 * Asks the SelectionClearer on every update, as long as a drop-down is set.
 */
#include "game/widgets/DropdownAutoscroller.h"

void DropdownAutoscroller::Update() {
    if (_dropdown) _clearer.Check(*this, &_dropdown->gameObject());
}
