#pragma once
// The collection's part of the game state (owned by GameState, reached through
// CollectionManager): the caught bugs, the two teams, the screen order and the bulk-sale list.
#include <cstdint>
#include <vector>

#include "game/bugs/BugDataPtr.h"
#include "game/collection/CollectionOrder.h"

struct CollectionState {
    // The current game state's part (GameState::Current()), defined with GameState.
    static CollectionState& Current();

    using BugList = std::vector<BugDataPtr>;
    BugList bugs;
    BugList fightTeam1;
    BugList fightTeam2;
    bool isFightTeam1 = false;
    CollectionOrder order;  // the screen order, kept between refreshes
    BugList bugsToSell;
    BugList terrariumBugs;
    // The save stamp of each bug of `bugs`, at the same place (kept as the bugs change, through
    // BugData's save watcher), so a snapshot finds what changed without visiting every bug.
    std::vector<std::uint64_t> stamps;
    // The stamps must be read again from the bugs (an owned bug was assigned, or told its change
    // from a place that does not hold it); a bug owned twice keeps every snapshot writing all.
    bool stampsStale = false;
    bool ownedTwice = false;
};
