#pragma once
// Pays the reward of the season that ended, when the map scene starts. The reward dialog and
// its view belong to the map screens: they plug in through ShowRewardDialog.
#include <functional>

#include "game/core/Singleton.h"

class SeasonRewardManager : public Singleton<SeasonRewardManager> {
public:
    // Map start: when a new season began, pays the last season's rank reward (ranks above 1),
    // shows the dialog and writes the save.
    static void Initialize();
    // Pays the rank's reward expression: money (with the coin sound), candies, the four tickets
    // and honey; other items are logged and skipped.
    static void ApplyRewardByRank(int rank);

    // Sets the dialog's view to the rank, refreshes it and opens the dialog (set by the screens).
    std::function<void(int rank)> ShowRewardDialog;

};
