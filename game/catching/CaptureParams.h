#pragma once
// The tuning of a capture visit: bug generation (the shiny rules read it too), re-searching a
// spot, and the catch bar with its zones, net and honey. Every field carries the value the game
// ships with as its construction default; a scene may override a field on its copy. Reads go
// through the static accessors, which fall back to the defaults when no copy is alive.
#include <vector>

#include "game/bugs/ShinyTuning.h"
#include "game/core/SingletonMultiScene.h"

class CaptureParams : public SingletonMultiScene<CaptureParams> {
public:
    int _equipmentBonusLevel = 5;
    float _repeatChanceCommon = 0.8f;
    float _repeatChanceUncommon = 0.5f;
    float _repeatChanceRare = 0.3f;
    float _netSizeAdd = 0.02f;
    float _netSizeMult = 0.25f;
    // Net levels above the first widen the zones, one step each up to this many (the best net, 5,
    // takes the fourth).
    int _netSizeSteps = 4;
    // Searches a visit allows at most: glass level + 1 up to this (the best glass, 5, gives six,
    // its re-searchable spots making room for the sixth).
    int _maxSearches = 6;
    float _honeySpeedMultiplier = 0.3f;
    int _maxShinyWait = 256;
    int _firstShinyMin = 40;
    int _firstShinyMax = 140;
    float _bonusShinyChance = 0.00390625f;
    int _bonusShinyDay = 25;
    // Cursor speed in bar units per second by the capture-speed setting (slow, normal, fast):
    // at normal speed a sweep from end to end takes a little under a second and a half.
    std::vector<float> _catchBarSpeeds = {0.9f, 1.4f, 2.0f};
    float _hitExtra = 0.02f;
    float _catchZoneMoveSpeed = 1;
    float _catchZoneMoveRange = 0.5f;
    float _catchZoneShrinkSpeed = 1;
    float _catchZoneShrinkMin = 0.5f;
    float _catchZoneFadeSpeed = 1;
    float _catchZoneFadeRange = 1;

    static int EquipmentBonusLevel() { return P()._equipmentBonusLevel; }
    static float RepeatChanceCommon() { return P()._repeatChanceCommon; }
    static float RepeatChanceUncommon() { return P()._repeatChanceUncommon; }
    static float RepeatChanceRare() { return P()._repeatChanceRare; }
    static float NetSizeAdd() { return P()._netSizeAdd; }
    static float NetSizeMult() { return P()._netSizeMult; }
    static int NetSizeSteps() { return P()._netSizeSteps; }
    static int MaxSearches() { return P()._maxSearches; }
    // The searches of a visit with that glass.
    static int SearchesForGlass(int glassLevel);
    static float HoneySpeedMultiplier() { return P()._honeySpeedMultiplier; }
    static int MaxShinyWait() { return P()._maxShinyWait; }
    static int FirstShinyMin() { return P()._firstShinyMin; }
    static int FirstShinyMax() { return P()._firstShinyMax; }
    static float BonusShinyChance() { return P()._bonusShinyChance; }
    static int BonusShinyDay() { return P()._bonusShinyDay; }
    static const std::vector<float>& CatchBarSpeeds() { return P()._catchBarSpeeds; }
    // The speed of the player's capture-speed setting (clamped into the table).
    static float CatchBarSpeed();
    static float HitExtra() { return P()._hitExtra; }
    static float CatchZoneMoveSpeed() { return P()._catchZoneMoveSpeed; }
    static float CatchZoneMoveRange() { return P()._catchZoneMoveRange; }
    static float CatchZoneShrinkSpeed() { return P()._catchZoneShrinkSpeed; }
    static float CatchZoneShrinkMin() { return P()._catchZoneShrinkMin; }
    static float CatchZoneFadeSpeed() { return P()._catchZoneFadeSpeed; }
    static float CatchZoneFadeRange() { return P()._catchZoneFadeRange; }
    // The shiny rules' share of the tuning.
    static ShinyTuning Shiny();


private:
    static const CaptureParams& P();
};
