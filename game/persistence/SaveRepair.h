#pragma once
// Brings the values of a save that was read into the ranges the game can play with: money,
// candies, honey and tickets not below 0, a day from 1 to 31, tournament positions on the
// ladder, badge, rank, piggy-bank level and capture speed within their tables, the piggy bank's
// start an unsigned 32-bit time, equipment levels that their shop rows know, bug levels and individual values that the
// stat sums can take without overflow. A file edited by hand or damaged in a way that still
// parses thus cannot stall the game or make its arithmetic undefined.
#include <string>
#include <vector>

#include "game/persistence/MainSaveData.h"

namespace SaveRepair {

// The limits a save is held to. FromGame() reads them from the loaded tables and managers where
// they are there, and falls back to what the game ships with.
struct Limits {
    int maxDay = 31;
    int ladderSize = 0;     // 0: not known, only negative positions are repaired
    int postGameSize = 0;   // likewise
    int maxEquipment[4] = {0, 0, 0, 0};  // Boots, Book, Glass, Net; 0: not known
    int maxBugLevel = 30;
    int maxIV = 30;
    int maxShinyLevel = 2;  // the shiny upgrade's last step
    int maxBadge = 0;             // the highest badge an opponent gives; 0: not known
    int maxRank = 128;            // a new player's rank, below every opponent's; lower is better
    int maxPiggyBankLevel = 0;    // the piggy bank table's last level; 0: not known
    int captureSpeedCount = 0;    // catch-bar speeds to choose from; 0: not known
    // Counters the game adds one to (wins, visits, season stars and streaks): far beyond any
    // real play, and far enough from the int limit that the next win cannot overflow.
    int maxCounter = 1'000'000'000;

    static Limits FromGame();
};

// Repairs `save` in place; one line per value changed ("PlayerSaveData.Money -5 -> 0").
std::vector<std::string> Repair(MainSaveData& save, const Limits& limits);

}  // namespace SaveRepair
