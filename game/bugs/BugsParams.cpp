/*
 * Answers the tuning reads through Values(), which gives the scene instance's values or the
 * built-in defaults, so callers need no instance check.
 */
#include "game/bugs/BugsParams.h"

#include <algorithm>

#include "game/player/PlayerData.h"

std::vector<int> BugsParamsValues::DefaultLevelMaxs() {
    // Badge 0 (start of August) to badge 4 (the champion): the cap rises by five per badge.
    return {10, 15, 20, 25, 30};
}

namespace {
const BugsParamsValues kDefaults;
}  // namespace

const BugsParamsValues& BugsParams::Values() {
    return Read([](const auto& self) -> const BugsParamsValues& { return self; }, kDefaults);
}

int BugsParams::StatsMax() { return Values()._statsMax; }

int BugsParams::GetIVMaxByRarity(EBugRarity rarity) {
    const BugsParamsValues& p = Values();
    switch (rarity) {
        case EBugRarity::Uncommon: return p._iVMaxUncommon;
        case EBugRarity::Rare: return p._iVMaxRare;
        case EBugRarity::Epic: return p._iVMaxEpic;
        case EBugRarity::Legendary: return p._iVMaxLegendary;
        // Common and any rarity not named above share the base maximum.
        default: return p._iVMax;
    }
}

int BugsParams::LevelMax() { return LevelMaxForBadge(PlayerData::BadgeLevel()); }

int BugsParams::LevelMaxForBadge(int badgeLevel) {
    const std::vector<int>& caps = Values()._levelMaxs;
    // Without this, last would be -1 and clamp's lower bound would exceed its upper one, which is
    // undefined.
    if (caps.empty()) return 1;
    const int last = static_cast<int>(caps.size()) - 1;
    // With the default caps, badge 2 gives 20, badge 7 is held to entry 4 and gives 30, and -1
    // gives 10.
    return caps[static_cast<std::size_t>(std::clamp(badgeLevel, 0, last))];
}

float BugsParams::StatMulPerLevel() { return Values()._statMultPerLevel; }
