#pragma once
// The kick a bug gives when it plays a knockback: one picture part, sized by the knockback's
// strength (a knockback of DEFAULT_KNOCKBACK shows at its drawn size).
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class KickFX : public engine::Component {
public:
    static constexpr float DEFAULT_KNOCKBACK = 3.0f;
    static constexpr float MAX_SCALE = 2.5f;

    // Set in the template.
    engine::Ref<engine::Transform> _sprite;

    void Initialize(float strength);
    static float ScaleFor(float strength);

};
