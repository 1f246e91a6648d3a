#pragma once
// One modifier on one team: its own copy of the modifier data and the seconds it has left.
#include <memory>

#include "game/fight/FightModifierData.h"

class FightModifier {
public:
    explicit FightModifier(FightModifierData data) : Data(std::move(data)) {}

    FightModifierData Data;

    float Timer() const { return _timer; }
    void StartTimer() { _timer = Data.Duration; }
    void TickDown(float value) {
        if (!Data.IsPermanent) _timer -= value;
    }
    bool IsDone() const { return !Data.IsPermanent && _timer <= 0; }
    float IconFillAmount() const { return Data.IsPermanent ? 1.0f : (Data.Duration > 0 ? _timer / Data.Duration : 0.0f); }

    // A buff raises (or keeps) the stat sum; a debuff lowers it. Other effects are neither.
    bool IsBuff() const { return Data.Effect == EModifierEffect::Stats && StatSum() >= 0; }
    bool IsDebuff() const { return Data.Effect == EModifierEffect::Stats && StatSum() < 0; }

private:
    int StatSum() const { return Data.Stats.Strength + Data.Stats.Defense + Data.Stats.Energy; }
    float _timer = 0;
};

using FightModifierPtr = std::shared_ptr<FightModifier>;
