#pragma once
// Bug tuning of the scene: stat bar length, individual-value maxima per rarity, level caps per
// badge level and the stat growth per level. The values below are the game's; a scene may set
// others on its instance. Without an instance the reads give these values.
#include <vector>

#include "game/bugs/EBugRarity.h"
#include "game/core/SingletonMultiScene.h"

// The tuning values themselves, with the game's defaults.
struct BugsParamsValues {
    // The highest level a bug may reach per badge level (entry i for badge level i).
    static std::vector<int> DefaultLevelMaxs();

    int _statsMax = 100;
    int _iVMax = 5;
    int _iVMaxUncommon = 10;
    int _iVMaxRare = 15;
    int _iVMaxEpic = 20;
    int _iVMaxLegendary = 30;
    std::vector<int> _levelMaxs = DefaultLevelMaxs();
    float _statMultPerLevel = 0.11f;
};

class BugsParams : public SingletonMultiScene<BugsParams>, public BugsParamsValues {
public:

    static int StatsMax();
    static int GetIVMaxByRarity(EBugRarity rarity);
    // The cap for the player's current badge level; a badge level past the table's end uses
    // its last entry, a negative one the first.
    static int LevelMax();
    static int LevelMaxForBadge(int badgeLevel);
    static float StatMulPerLevel();


private:
    static const BugsParamsValues& Values();
};
