#pragma once
// The map scene's watch over the season: when the map opens (the map's start calls OnMapEntered)
// and whenever the week changes while the game runs (Monday 04:00 local time), the season is
// refreshed and the last season's rank reward is paid and shown once (SeasonRewardManager).
#include <functional>

#include "engine/core/Component.h"

class SeasonWeekWatcher : public engine::Component {
public:
    // How often the running game looks at the clock, in real seconds.
    float _checkInterval = 5;
    // Shows the reward dialog of the map for a rank (set in the scene); handed to the scene's
    // SeasonRewardManager, which is made here when the map has none.
    std::function<void(int rank)> _showRewardDialog;

    // The map's start: refreshes the season and pays the reward of a season that ended.
    static void OnMapEntered();


protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // The scene's reward manager, with this watcher's dialog.
    void EnsureRewardManager();

    float _timer = 0;
};
