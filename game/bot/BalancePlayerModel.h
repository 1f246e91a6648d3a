#pragma once
// The player the ladder is balanced for: someone who has beaten every opponent before `day` and
// spent the rewards sensibly. Money goes to boots first (which open the destinations), candies go
// to the team's levels, and the team is the strongest three species such a player can have caught
// by then: unlocked on that day, living at a destination the boots reach, and of a rarity a
// player of that stage can expect to have met. Individual values are middling.
#include <vector>

#include "game/bugs/BugData.h"
#include "game/bugs/EBugRarity.h"

class ConfigTables;

class BalancePlayerModel {
public:
    // Share of all money earned that goes to boots; the rest buys tickets and the other tools.
    static constexpr float BOOTS_MONEY_SHARE = 0.6f;
    // Share of all candies earned that goes to the fight team's levels.
    static constexpr float TEAM_CANDY_SHARE = 0.8f;

    struct Progress {
        int day = 1;
        int money = 0;    // earned in total, the new game's money included
        int candies = 0;  // earned in total
        int badge = 0;
        int bootsLevel = 1;
        EBugRarity bestRarity = EBugRarity::Uncommon;
        int levelCap = 1;
    };

    // Reads the ladder's rewards from the tables; the new game's money from the default save.
    static Progress ProgressOnDay(const ConfigTables& tables, int day);
    // The team (up to `size` bugs) for that progress. Needs the bug registry and the tables'
    // ConfigManager (level-up costs).
    static std::vector<BugDataPtr> Team(const ConfigTables& tables, const Progress& progress, int size = 3);
    // The rarity a player can expect to have caught by `day`.
    static EBugRarity BestRarityOnDay(int day);
};
