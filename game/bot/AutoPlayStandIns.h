#pragma once
// What the autoplay bot does without going through the shop, ticket and team screens: the boots
// bought as soon as the money allows, a ticket bought when the next visit lacks one, the three
// strongest bugs as the fight team, and the candies spent on the team's levels. Each step changes the player's
// data through the same managers the screens use, so the save and the fights see it as real
// progress.
#include <string>

#include "game/bugs/BugData.h"

class ConfigTables;

class AutoPlayStandIns {
public:
    // Buys the tickets one visit to the farthest destination the boots reach needs, when none are
    // held and the money allows, as the ticket panel's exchange does; returns how many.
    static int BuyTickets(const ConfigTables& tables);
    // Buys boots levels while the money lasts; returns how many were bought.
    static int BuyBoots(const ConfigTables& tables);
    // The strongest bugs of the collection (by fight stats) become the active team.
    static void PickTeam();
    // Levels the team's lowest bug while the candies and the level cap allow; levels gained.
    static int SpendCandies();
    // "HoneyBee 3, StagBeetle 5" for the log.
    static std::string TeamText();
};
