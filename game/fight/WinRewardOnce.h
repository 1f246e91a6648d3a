#pragma once
// The reward of a won fight, taken once whichever of the win screen's buttons takes it: the plain
// button takes it at once; the doubled one asks for a rewarded advertisement and takes it when the
// advertisement reports, unless the player took the plain reward meanwhile or left the screen.
// After the doubled reward the screen waits half a second of real time before it moves on.
#include <functional>
#include <string>

#include "engine/core/Component.h"

class WinRewardOnce {
public:
    using Step = std::function<void()>;

    bool IsTaken() const { return _taken; }
    void Reset() { _taken = false; }

    // Takes the reward and moves on at once (nothing when it is taken).
    void TakePlain(const Step& take, const Step& then);
    // Asks for the advertisement (nothing when the reward is taken). `owner` is the screen that
    // holds this: a report after it is gone is ignored, and the half second runs on it.
    void TakeDoubled(engine::Component& owner, Step take, Step then,
                     std::function<void(const std::string&)> failed);

private:
    bool _taken = false;
};
