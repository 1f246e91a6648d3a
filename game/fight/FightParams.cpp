/*
 * Fills in the default fight balance and turns the tuning values into the figures the rules use:
 * stats under levels, waiting times, energy times and push speed. The static functions read
 * through P() on each call and cache nothing, so a value changed on the live record counts from
 * the next call.
 */
#include "game/fight/FightParams.h"

#include <cmath>

#include "game/bugs/BugsManager.h"
#include "game/fight/CardDataObject.h"

namespace {

// Icon stays empty and only the picture's name is set, so building the defaults needs no sprites
// loaded.
FightModifierData Timed(EModifierEffect effect, FightStats stats, float duration, const char* icon) {
    FightModifierData m;
    m.Effect = effect;
    m.Stats = stats;
    m.IsPermanent = false;
    m.Duration = duration;
    m.iconName = icon;
    return m;
}

}  // namespace

FightParams::FightParams() {
    // Keep the ratios ascending: EvaluateContactCurve takes the first key at or above the ratio
    // and does not sort.
    _contactSpeedCurve = {{0.0f, 0.3f}, {0.5f, 0.65f}, {1.0f, 1.0f}, {2.0f, 1.6f}, {4.0f, 2.5f}};
    _randomModifiers = {
        Timed(EModifierEffect::Stats, {2, 0, 0}, 10, "EffectSTR2A"),
        Timed(EModifierEffect::Stats, {0, 2, 0}, 10, "EffectDEF2A"),
        Timed(EModifierEffect::Stats, {0, 0, 3}, 10, "EffectNRG3A"),
        Timed(EModifierEffect::Fast, {}, 6, "EffectFast"),
        Timed(EModifierEffect::KnockbackPower, {1, 0, 0}, 10, "EffectKnockbackGood"),
        Timed(EModifierEffect::NoKnockback, {}, 5, "EffectNoKnockback"),
        Timed(EModifierEffect::WindMax, {}, 10, "EffectWindMax"),
    };
    _randomCardIds = {104002, 104005, 104017, 104013, 104055, 104035, 104052, 104029, 104023, 104030};
}

const FightParams& FightParams::P() {
    // Asked on every call, so a scene's record takes over from the defaults as soon as it is
    // alive.
    if (const FightParams* live = Instance()) return *live;
    static const FightParams defaults;
    return defaults;
}

std::vector<CardDataObjectPtr> FightParams::RandomCards() {
    std::vector<CardDataObjectPtr> cards;
    // Numbers the registry does not know are skipped, so the result can be shorter than the id
    // list, or empty.
    for (int id : P()._randomCardIds)
        if (CardDataObjectPtr card = BugsManager::GetCardDataObjectByID(id)) cards.push_back(std::move(card));
    return cards;
}

CardDataObjectPtr FightParams::CardWindBig() { return BugsManager::GetCardDataObjectByID(P()._cardWindBigId); }
CardDataObjectPtr FightParams::CardWindSmall() { return BugsManager::GetCardDataObjectByID(P()._cardWindSmallId); }
CardDataObjectPtr FightParams::CardKnockbackBig() {
    return BugsManager::GetCardDataObjectByID(P()._cardKnockbackBigId);
}

// With m = 0.25 and base 10, level 2 gives 10 × 1.5 = 15, and level -2 gives 10 / 1.5625 = 6.4, so
// 6. Level 1 gives 12.5, which rounds to the even 12. The power keeps the factor above zero at low
// levels, where the straight line would reach 0 at level -4.
std::int32_t FightParams::ModifiedStat(std::int32_t base, int level) {
    const float m = StatsModifierMultiplier();
    const float factor = level >= 0 ? 1.0f + m * static_cast<float>(level) : std::pow(1.0f + m, static_cast<float>(level));
    return static_cast<std::int32_t>(std::nearbyint(static_cast<float>(base) * factor));
}

// By default a card waits 2 seconds, or 1.5 in the post-game; a quick cast waits 1, or half of
// that in the post-game.
float FightParams::OpponentCardWaitTime(bool isQuickCast, bool isPostGame) {
    if (isQuickCast) {
        const float quick = QuickCastOpponentWaitTime();
        return isPostGame ? quick / 2 : quick;
    }
    return isPostGame ? PostGameOpponentWaitTime() : OpponentWaitTime();
}

// Energy must be at least 1, as 0 would divide by zero. With a gain time of 50 and a reducer of
// 0.8, energy 4 gives 50 / 3.03, about 16.5 seconds, so four times the energy is a little over
// three times as fast.
float FightParams::EnergyTime(bool isPlayer, bool isPostGame, int energy) {
    const float gain = isPlayer ? EnergyGainTime() : isPostGame ? PostGameOpponentEnergyGainTime() : OpponentEnergyGainTime();
    return gain / std::pow(static_cast<float>(energy), EnergyPowerReducer());
}

float FightParams::EvaluateContactCurve(float ratio) const {
    const auto& keys = _contactSpeedCurve;
    if (keys.empty()) return 1.0f;
    if (ratio <= keys.front().ratio) return keys.front().value;
    // For ratio 1.5 the keys at 1 and 2 enclose it: t = 0.5, so the factor is 1.0 + 0.6 × 0.5 =
    // 1.3. Equal neighbouring ratios cannot divide by zero, because the earlier key would already
    // have matched.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (ratio <= keys[i].ratio) {
            const CurveKey& a = keys[i - 1];
            const CurveKey& b = keys[i];
            const float t = (ratio - a.ratio) / (b.ratio - a.ratio);
            return a.value + (b.value - a.value) * t;
        }
    }
    return keys.back().value;
}

float FightParams::GetContactSpeed(float ratio) { return P().EvaluateContactCurve(ratio) * P()._contactSpeedMultiplier; }
