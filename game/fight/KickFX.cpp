/*
 * Scales the kick with its strength: 4.5 gives 1.5, and anything from 7.5 up stays at 2.5.
 */
#include "game/fight/KickFX.h"

#include <algorithm>

float KickFX::ScaleFor(float strength) { return std::min(strength / DEFAULT_KNOCKBACK, MAX_SCALE); }

void KickFX::Initialize(float strength) {
    engine::Transform* part = _sprite ? _sprite.Get() : &transform();
    const float s = ScaleFor(strength);
    part->localScale = {s, s, part->localScale.z};
}
