#pragma once
// The gust a wind card sends across the arena from the playing side's team: two picture parts
// sized by the card's strength, blowing rightwards for the player and leftwards for the opponent.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class WindFX : public engine::Component {
public:
    static constexpr float DEFAULT_KNOCKBACK = 3.0f;
    static constexpr float MAX_SCALE = 2.5f;

    // Set in the template.
    engine::Ref<engine::Transform> _spriteFront;
    engine::Ref<engine::Transform> _spriteBack;

    // Mirrors, places and sizes the gust; call once it sits under its holder.
    void Initialize(float strength, bool isPlayer);
    static float ScaleFor(float strength);

};
