#pragma once
// The fight's tuning values. Every field has the value the shipped fight scene uses as its
// construction default, so this is the one place where fight balance lives in code; a scene may
// still override a field on its copy. Reads go through the static accessors, which fall back to a
// default-constructed record when no copy is alive (tools and tests that run the rules alone).
#include <cstdint>
#include <vector>

#include "game/core/SingletonMultiScene.h"
#include "game/fight/FightModifierData.h"

class CardDataObject;
using CardDataObjectPtr = std::shared_ptr<CardDataObject>;

class FightParams : public SingletonMultiScene<FightParams> {
public:
    // One stat level is worth this share of the team's stat (cards' texts print it as a percentage).
    static constexpr float kDefaultStatsModifierMultiplier = 0.25f;
    // One key of the contact-speed curve: the speed factor at a strength/defence ratio.
    struct CurveKey {
        float ratio;
        float value;
    };

    FightParams();

    // The record's reference values for the two tuned fields, as the fight record was first
    // designed (a contact speed scale of 0.05 and a knockback of 1 position per strength). The
    // shipped balance below uses 0.2 and 0.08 instead; set both fields to these values to replay
    // fights under the reference tuning.
    static constexpr float REFERENCE_CONTACT_SPEED_MULTIPLIER = 0.05f;
    static constexpr float REFERENCE_BASE_KNOCKBACK = 1.0f;

    int _maxBugsPerTeam = 3;
    float _arenaRadius = 5;
    float _startingFightPosition = 0.4f;
    float _knockbackTime = 0.5f;
    float _pusherTime = 5;
    // Speed factor by pusher strength / defender defence: even teams push at factor 1, a team
    // twice as strong at 1.6 and one four times as strong at 2.5 (flat beyond). The curve is kept
    // gentle so a few levels tip a fight rather than decide it, and two defensive teams (ratio
    // well below 1) still push each other at a third of the even speed instead of stalling.
    std::vector<CurveKey> _contactSpeedCurve;
    // Tuned; reference 0.05 (REFERENCE_CONTACT_SPEED_MULTIPLIER). At 0.2 an even push covers one
    // position (centre to edge) in one 5-second push period, so even fights swing and are settled
    // by the cards played at the right moment.
    float _contactSpeedMultiplier = 0.2f;
    float _noContactSpeedMultiplier = 0.2f;
    float _statsModifierMultiplier = kDefaultStatsModifierMultiplier;
    // Tuned; reference 1 (REFERENCE_BASE_KNOCKBACK). Knockback strengths run from 1 to about 8; at
    // 0.08 a strength-8 kick moves a team 0.64, a third of the arena.
    float _baseKnockback = 0.08f;
    float _fastSpeedMultiplier = 4;
    float _energyGainTime = 50;
    float _opponentEnergyGainTime = 50;
    float _postGameOpponentEnergyGainTime = 80;
    float _energyPowerReducer = 0.8f;
    float _opponentWaitTime = 2;
    float _quickCastOpponentWaitTime = 1;
    float _postGameOpponentWaitTime = 1.5f;
    float _badFaceThreshold = 0.6f;
    std::vector<FightModifierData> _randomModifiers;
    // Cards by their card number; resolved through the bug registry when read.
    std::vector<int> _randomCardIds;
    int _cardWindBigId = 104066;
    int _cardWindSmallId = 104067;
    int _cardKnockbackBigId = 104068;

    static int MaxBugsPerTeam() { return P()._maxBugsPerTeam; }
    static float ArenaRadius() { return P()._arenaRadius; }
    static float StartingFightPosition() { return P()._startingFightPosition; }
    static float KnockbackTime() { return P()._knockbackTime; }
    static float PusherTime() { return P()._pusherTime; }
    static float NoContactSpeedMultiplier() { return P()._noContactSpeedMultiplier; }
    static float StatsModifierMultiplier() { return P()._statsModifierMultiplier; }
    static float BaseKnockback() { return P()._baseKnockback; }
    static float FastSpeedMultiplier() { return P()._fastSpeedMultiplier; }
    static float EnergyGainTime() { return P()._energyGainTime; }
    static float OpponentEnergyGainTime() { return P()._opponentEnergyGainTime; }
    static float PostGameOpponentEnergyGainTime() { return P()._postGameOpponentEnergyGainTime; }
    static float EnergyPowerReducer() { return P()._energyPowerReducer; }
    static float OpponentWaitTime() { return P()._opponentWaitTime; }
    static float QuickCastOpponentWaitTime() { return P()._quickCastOpponentWaitTime; }
    static float PostGameOpponentWaitTime() { return P()._postGameOpponentWaitTime; }
    static float BadFaceThreshold() { return P()._badFaceThreshold; }
    static const std::vector<FightModifierData>& RandomModifiers() { return P()._randomModifiers; }
    static std::vector<CardDataObjectPtr> RandomCards();
    static CardDataObjectPtr CardWindBig();
    static CardDataObjectPtr CardWindSmall();
    static CardDataObjectPtr CardKnockbackBig();

    // A stat under `level` stat levels: base × (1 + m × level) for level ≥ 0, base × (1 + m)^level
    // below, rounded half to even (m: the stats modifier multiplier).
    static std::int32_t ModifiedStat(std::int32_t base, int level);
    // Seconds the opponent's card waits on the table before it is played.
    static float OpponentCardWaitTime(bool isQuickCast, bool isPostGame);

    // The seconds one energy point takes a side whose team has `energy` (its current energy stat);
    // the opponent's gain time is the post-game one in the post-game.
    static float EnergyTime(bool isPlayer, bool isPostGame, int energy);

    // The contact-speed curve at `ratio` (linear between keys, flat beyond the ends) times the
    // contact speed multiplier: positions per second.
    static float GetContactSpeed(float ratio);
    // The curve alone.
    float EvaluateContactCurve(float ratio) const;


private:
    static const FightParams& P();
};
