#pragma once
// The collection's part of the game state (owned by GameState, reached through
// CollectionManager): the caught bugs, the two teams, the screen order and the bulk-sale list.
#include <vector>

#include "game/bugs/BugDataPtr.h"
#include "game/collection/CollectionOrder.h"

struct CollectionState {
    using BugList = std::vector<BugDataPtr>;
    BugList bugs;
    BugList fightTeam1;
    BugList fightTeam2;
    bool isFightTeam1 = false;
    CollectionOrder order;  // the screen order, kept between refreshes
    BugList bugsToSell;
    BugList terrariumBugs;
};
