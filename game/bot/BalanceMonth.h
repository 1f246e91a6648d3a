#pragma once
// The player the ladder is balanced for, played through the game's own managers: a month from the
// new game's save, one day at a time. Each day the player shops (boots as soon as the badge and the
// money allow, then the tickets of the day's visit, then glass, net and book, and candies for the
// team only with money none of these is waiting for), visits the farthest destination the boots reach (the visit's species drawn by
// the gacha, each bug rolled by the capture session and caught with a fixed skill), keeps the three
// strongest bugs and sells the rest, levels the team with candies, and wins the day's tournament
// fight (the fight's win effects pay the reward, give the badge and start the next day). What
// decides is the game's code: the shop's checks, the level-up costs and caps, the sale prices, the
// tournament's rewards; the player only chooses.
//
// Needs the tables (ConfigManager) and the bug registry set up, and a save directory to write to.
#include <array>
#include <cstdint>
#include <vector>

#include "game/bot/BotChoices.h"
#include "game/bugs/BugData.h"
#include "game/economy/EDestinationName.h"

class BalanceMonth {
public:
    static constexpr int kDays = 31;

    struct Day {
        int day = 0;
        int bootsLevel = 1, glassLevel = 1, netLevel = 1, bookLevel = 1, badge = 0;
        EDestinationName visited = EDestinationName::None;
        int searches = 0, caught = 0, sold = 0;
        int coinsOnTools = 0, coinsOnTickets = 0, coinsOnCandies = 0;  // spent this day
        int candiesFromSales = 0, candiesFromShop = 0, candiesOnLevels = 0;
        int coinsFromCandies = 0;  // candies sold back to the shop with every bug at its cap
        bool allAtCap = false;     // every bug at the level cap going into the day's fight
        int coinsBeforeFight = 0, candiesBeforeFight = 0;  // what the player holds going into the fight
        int coinsAfter = 0, candiesAfter = 0;              // after the fight's reward
        std::vector<BugDataPtr> team;                      // copies, as fielded in the day's fight
        // Fought months only: the fights this day's opponent took (the last one won unless the
        // month got stuck), and whether the first of them was won.
        int fights = 0;
        bool wonFirstTry = false;
        int brokeFights = 0;    // lost fights after which the coins did not cover a visit
        int freeTickets = 0;    // of those, the ones after which the ticket panel gave a free ticket
        int minutesWaited = 0;  // the piggy bank's minutes that then paid for the visit
    };
    struct Month {
        std::uint64_t seed = 0;
        float skill = 0;
        BotChoices::EPlayerKind kind = BotChoices::EPlayerKind::Careful;
        std::vector<Day> days;
        bool stuck = false;  // twelve fights lost in a row before day 31 was reached
    };
    static constexpr int kStuckAfterLosses = 12;

    // One month; `skill` is the chance that one press of the catch bar lands in its zone. Every
    // tournament fight is won at the first try.
    static Month Play(float skill, std::uint64_t seed);
    // One month of a kind of player whose every fight is fought by the fight simulation with the
    // fight bot (BalanceTool): a lost fight is taken again the same day
    // after another visit, as the bot does, until it is won or twelve in a row are lost.
    static Month Fought(BotChoices::EPlayerKind kind, float skill, std::uint64_t seed);
    // The chance that the skill catches a bug of that many distances with no retry: every press
    // must land inside its zone; the net widens the zones, turning some misses into hits.
    static float CatchChance(int distances, float skill, int netLevel);
};
