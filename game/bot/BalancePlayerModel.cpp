/*
 * Estimates what a typical player owns on a given day and builds the team such a player would
 * bring. ProgressOnDay adds up the rewards of the opponents beaten so far and derives boots,
 * rarity and level cap from them; Team takes that result, picks the strongest species within those
 * limits and spends a share of the candies on levels. The player's own data is not read: money
 * starts from the default save, and costs are taken from local totals.
 */
#include "game/bot/BalancePlayerModel.h"

#include <algorithm>
#include <cmath>

#include "game/bugs/BugsManager.h"
#include "game/bugs/BugsParams.h"
#include "game/boot/GameDataSetup.h"
#include "game/config/ConfigTables.h"
#include "game/persistence/DefaultSave.h"

namespace {

// A species within reach, with the level it would be caught at.
struct Candidate {
    BugDataObjectPtr species;
    int captureLevel = 1;
};

// Ranks species by their base stats, since no bug exists yet at that point.
int Power(const BugDataObject& s) {
    const FightStats f = s.BaseFightStats();
    return f.Strength + f.Defense + f.Energy;
}

}  // namespace

EBugRarity BalancePlayerModel::BestRarityOnDay(int day) {
    // Rare bugs turn up now and then from the first week, epic ones once the forest and the swamp
    // are visited often; a legendary bug is luck and no opponent may require one.
    if (day >= 15) return EBugRarity::Epic;
    // Days 6 to 14 give Rare; day 5 and earlier fall through to Uncommon.
    if (day >= 6) return EBugRarity::Rare;
    return EBugRarity::Uncommon;
}

BalancePlayerModel::Progress BalancePlayerModel::ProgressOnDay(const ConfigTables& tables, int day) {
    Progress p;
    p.day = day;
    p.money = DefaultSave::SaveData().PlayerSaveData.Money;
    int beaten = 0;
    for (const auto& [id, row] : tables.OpponentDatas()) {
        if (!row || row->SeasonRank != 0 || id >= GameDataSetup::POST_GAME_FIRST_ID) continue;
        // One opponent is beaten per day, so day 1 starts with no rewards and day 4 with those of
        // the first three ladder rows. Past the end of the ladder the totals stop growing.
        if (beaten >= day - 1) break;
        p.money += row->RewardMoney;
        p.candies += row->RewardCandies;
        // The highest badge counts, not the latest one.
        p.badge = std::max(p.badge, row->RewardBadge);
        ++beaten;
    }
    int spent = 0;
    if (auto boots = tables.GetShop("Boots")) {
        for (int cost : boots->LevelUpCosts) {
            // The running total is held against the share of all money earned. For example, with
            // 1000 money, a share of one half and costs 200, 250 and 300, the totals 200 and 450
            // pass and 750 does not, so two levels are bought. The money in the result is not
            // reduced.
            if (static_cast<float>(spent + cost) > static_cast<float>(p.money) * BOOTS_MONEY_SHARE) break;
            spent += cost;
            ++p.bootsLevel;
        }
    }
    p.bestRarity = BestRarityOnDay(day);
    p.levelCap = BugsParams::LevelMaxForBadge(p.badge);
    return p;
}

std::vector<BugDataPtr> BalancePlayerModel::Team(const ConfigTables& tables, const Progress& progress, int size) {
    // Each species at the highest catch level among the destinations the boots reach.
    std::vector<Candidate> candidates;
    for (const BugDataObjectPtr& species : BugsManager::BugsData()) {
        if (!species || species->DayLocked() > progress.day || species->Rarity() > progress.bestRarity) continue;
        int level = 0;
        for (const auto& [name, map] : tables.MapsDict()) {
            if (!map || map->RequiredBootLevel > progress.bootsLevel) continue;
            if (std::find(map->BugIds.begin(), map->BugIds.end(), species->Id()) == map->BugIds.end()) continue;
            // Takes the middle of the destination's level range, rounded up: levels 3 to 6 give (3
            // + 6 + 1) / 2 = 5. The best middle among the destinations is kept.
            level = std::max(level, (map->LevelMin + map->LevelMax + 1) / 2);
        }
        // Level 0 means that no destination within reach has this species.
        if (level > 0) candidates.push_back({species, level});
    }
    // Equal powers keep the registry's order, so the cut to the team size below is repeatable.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return Power(*a.species) > Power(*b.species); });
    if (static_cast<int>(candidates.size()) > size) candidates.resize(static_cast<std::size_t>(size));

    std::vector<BugDataPtr> team;
    for (const Candidate& c : candidates) {
        const int ivMax = BugsParams::GetIVMaxByRarity(c.species->Rarity());
        // For example, a maximum of 31 gives 23.25, floored to 23, and then 11 by integer
        // division.
        const int middling = static_cast<int>(std::floor(static_cast<float>(ivMax) * 0.75f)) / 2;
        BugDataPtr bug = BugsManager::GenerateBugData(c.species, std::min(c.captureLevel, progress.levelCap), false);
        // The fixed values replace whatever the bug was generated with, so chance in them does not
        // sway the result.
        bug->SetIVs({middling, middling, middling});
        team.push_back(std::move(bug));
    }
    // Candies: always on the lowest bug that can still grow, while they last.
    int candies = static_cast<int>(static_cast<float>(progress.candies) * TEAM_CANDY_SHARE);
    while (!team.empty()) {
        BugData* lowest = nullptr;
        for (const BugDataPtr& bug : team)
            if (bug->Level() < progress.levelCap && (!lowest || bug->Level() < lowest->Level())) lowest = bug.get();
        if (!lowest) break;
        const int cost = lowest->LevelUpCost();
        // Stops as soon as the lowest bug is too dear, even if another one would cost less. With
        // 10 candies and costs 4, 4 and 5, two levels are bought and 2 candies remain.
        if (cost < 0 || cost > candies) break;
        candies -= cost;
        lowest->SetLevel(lowest->Level() + 1);
    }
    return team;
}
