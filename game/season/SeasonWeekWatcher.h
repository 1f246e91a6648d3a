#pragma once
// The map scene's watch over the season: when the map opens and whenever the week changes while
// the game runs (Monday 04:00 local time), the season is refreshed and the last season's rank
// reward is paid and shown once (SeasonRewardManager). It also does what entering the map means
// for the fights: after a fight the fight setup reopens.
#include <functional>

#include "engine/core/Component.h"

class SeasonWeekWatcher : public engine::Component {
public:
    // How often the running game looks at the clock, in real seconds.
    float _checkInterval = 5;
    // Shows the reward dialog of the map for a rank (set in the scene); handed to the scene's
    // SeasonRewardManager, which is made here when the map has none.
    std::function<void(int rank)> _showRewardDialog;

    // What entering the map does for the fights (the map's start can call it instead).
    static void OnMapEntered();

    const char* TypeName() const override { return "SeasonWeekWatcher"; }

protected:
    void Start() override;
    void Update() override;

private:
    float _timer = 0;
};
