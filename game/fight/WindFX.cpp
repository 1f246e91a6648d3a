/*
 * Places a gust at its side's team, mirrors it for the opponent and scales both parts by the
 * card's strength.
 */
#include "game/fight/WindFX.h"

#include <algorithm>

#include "game/fight/FightTeamsManager.h"

// Strength 6 gives 2.0; strength 9 would give 3.0 and is capped at 2.5.
float WindFX::ScaleFor(float strength) { return std::min(strength / DEFAULT_KNOCKBACK, MAX_SCALE); }

void WindFX::Initialize(float strength, bool isPlayer) {
    engine::Transform& t = transform();
    t.localScale.x = isPlayer ? 1.0f : -1.0f;
    const engine::Vec3 p = t.position();
    const FightTeam* team = FightTeamsManager::Team(isPlayer);
    // Without a team the gust keeps its own x.
    t.SetPosition({team ? team->transform().position().x : p.x, p.y, 0});
    const float s = ScaleFor(strength);
    for (engine::Transform* part : {_spriteFront.Get(), _spriteBack.Get()})
        if (part) part->localScale = {s, s, part->localScale.z};
}
