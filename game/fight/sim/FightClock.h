#pragma once
// The fight's clock, for the fight scene and the fight simulation alike: whether the fight runs,
// the attack pause, which side holds the push and for how long, and the fight time.
#include "game/fight/FightParams.h"

class FightClock {
public:
    bool IsOngoing() const { return _ongoing; }
    bool IsPaused() const { return _paused; }
    bool IsPusherLeft() const { return _pusherLeft; }
    float PusherTimer() const { return _pusherTimer; }
    float PusherTimerRatio() const { return _pusherTime != 0 ? _pusherTimer / _pusherTime : 0.0f; }
    float TotalFightTime() const { return _totalFightTime; }

    // A new fight, not running yet: the player's side holds the push, so the first running step
    // hands it to the opponent.
    void Reset() {
        _ongoing = false;
        _paused = false;
        _totalFightTime = 0;
        _pusherLeft = true;
    }
    void SetOngoing(bool ongoing) { _ongoing = ongoing; }
    void PauseForAttack(float seconds) {
        _paused = true;
        _pauseTimer = seconds;
    }
    // One step; true when the push changed sides.
    bool Tick(float dt) {
        if (!_ongoing) return false;
        if (_paused) {
            _pauseTimer -= dt;
            if (_pauseTimer < 0) _paused = false;
            // Pauses never push a quick win past the ten-second mark, but longer fights count them.
            if (_totalFightTime > 10.0f) _totalFightTime += dt;
            return false;
        }
        const bool changed = _pusherTimer <= 0;
        if (changed) ChangePusher();
        _pusherTimer -= dt;
        _totalFightTime += dt;
        return changed;
    }
    // `isLeft`'s side takes the push with a full period; true when the push changed sides.
    bool GainPusher(bool isLeft) {
        const bool changed = _pusherLeft != isLeft;
        if (changed) ChangePusher();
        _pusherTimer = _pusherTime;
        return changed;
    }

private:
    void ChangePusher() {
        _pusherLeft = !_pusherLeft;
        _pusherTimer = FightParams::PusherTime();
        _pusherTime = FightParams::PusherTime();
    }

    bool _ongoing = false;
    bool _paused = false;
    float _pauseTimer = 0;
    bool _pusherLeft = true;
    float _pusherTimer = 0;
    float _pusherTime = 1;
    float _totalFightTime = 0;
};
