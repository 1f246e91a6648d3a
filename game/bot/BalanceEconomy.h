#pragma once
// The month's economy for a player who plays as the autoplay bot does: each day one visit to the
// farthest destination the boots reach (buying a ticket with money when none is held), then the
// day's tournament fight, won; boots bought as soon as money and badge allow. No advertisement,
// daily reward or piggy bank is counted: what is left is the month a player gets from play alone.
// Catches are expected values: a bug is caught when every press of its distances lands inside the
// zone, each with the player's skill.
#include <array>
#include <string>
#include <vector>

#include "game/economy/EDestinationName.h"

class ConfigTables;

class BalanceEconomy {
public:
    static constexpr int kDays = 31;

    struct Day {
        int day = 0;
        int bootsLevel = 1;
        EDestinationName visited = EDestinationName::None;
        int ticketsBought = 0;
        int moneyAfter = 0;   // after the visit and the fight's reward
        int candiesAfter = 0;
        std::array<int, 4> tickets{};  // held after the visit: Farm, Lake, Forest, Swamp
        float expectedCatches = 0;     // this day's visit
    };
    struct Month {
        float skill = 0;
        std::vector<Day> days;
        // Per destination (Farm first): the first day it can be entered (boots reached and a ticket
        // held or affordable), 0 when never in the month.
        std::array<int, 4> firstAffordableDay{};
        float totalCatches = 0;
        int daysWithoutVisit = 0;
        bool finishableWithoutAds = false;
    };

    static Month Simulate(const ConfigTables& tables, float skill);
    // The chance that a bug of this species is caught with that skill, no retries.
    static float CatchChance(int distances, float skill);
};
