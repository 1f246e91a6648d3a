/*
 * Works out positions and step lengths on the fight line from plain numbers; the callers store the
 * results, and the running slide in Knockback is the one thing remembered between calls.
 */
#include "game/fight/sim/FightLine.h"

#include <algorithm>
#include <cmath>

#include "game/fight/FightParams.h"

float FightLine::Clamp(float position, bool isLeft, bool ownNoLose, bool otherNoLose) {
    const bool outside = position < -1.0f || position > 1.0f;
    if (outside && ownNoLose) position = isLeft ? std::max(position, -0.99f) : std::min(position, 0.99f);
    // Tested again because the first limit may have brought the position back: a left team at -1.2
    // under its own NoLose is at -0.99 by now.
    const bool stillOutside = position < -1.0f || position > 1.0f;
    if (stillOutside && otherNoLose) position = isLeft ? std::min(position, 0.99f) : std::max(position, -0.99f);
    return position;
}

float FightLine::WalkStep(bool fast, float dt) {
    const float speed = fast ? FightParams::FastSpeedMultiplier() : 1.0f;
    return FightParams::NoContactSpeedMultiplier() * speed * dt;
}

float FightLine::ContactStep(const FightStats& pushing, const FightStats& defending, bool slowPush, float dt) {
    const float ratio = static_cast<float>(pushing.Strength) / static_cast<float>(defending.Defense);
    float speed = FightParams::GetContactSpeed(ratio);
    if (slowPush) speed *= 0.5f;
    return speed * dt;
}

int FightLine::Loser(float left, float right) {
    // Standing exactly on an edge is not a loss, and the left team is tested first, so it loses if
    // both are out.
    if (left < -1.0f) return -1;
    if (right > 1.0f) return 1;
    return 0;
}

void FightLine::Knockback::Start(float position, float distance, bool isLeft) {
    _from = position;
    _to = isLeft ? position - distance : position + distance;
    _timer = FightParams::KnockbackTime();
}

std::optional<float> FightLine::Knockback::Step(float dt) {
    if (_timer <= 0) return std::nullopt;
    _timer -= dt;
    if (_timer <= 0) return _to;
    const float total = FightParams::KnockbackTime();
    const float t = std::clamp((total - _timer) / total, 0.0f, 1.0f);
    // The power rises fast, then flattens: at half the time, 0.5 to the power 0.2 is about 0.87 of
    // the distance.
    const float e = std::clamp(std::pow(t, 0.2f), 0.0f, 1.0f);
    return _from + (_to - _from) * e;
}
