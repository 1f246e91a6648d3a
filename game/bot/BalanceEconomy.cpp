/*
 * Works out a month of play from the config tables and the default save, keeping money, candies,
 * boots, badge and tickets in local variables, so no player data changes. Simulate walks the days
 * in a fixed order: boots, affordability, visit, fight reward. What a fight pays can therefore be
 * spent from the next day on. Catches enter as an average from ExpectedCatches, which rests on
 * CatchChance, and nothing is rolled, so the same tables and skill give the same month.
 */
#include "game/bot/BalanceEconomy.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/boot/GameDataSetup.h"
#include "game/catching/GachaManager.h"
#include "game/config/ConfigTables.h"
#include "game/persistence/DefaultSave.h"

namespace {

// Nearest first. Simulate uses the position both as the slot in firstAffordableDay and as the
// order of distance, so reordering this list changes which visit is preferred.
constexpr EDestinationName kDestinations[] = {EDestinationName::Farm, EDestinationName::Lake, EDestinationName::Forest,
                                              EDestinationName::Swamp};

// A ticket value outside 0 to 3 lands on the nearest slot, which keeps the index inside the
// four-entry ticket array.
int TicketIndex(ETicket ticket) { return std::clamp(static_cast<int>(ticket), 0, 3); }

// Expected catches of one visit: each search draws a rarity by the destination's chances and a
// species of that rarity among the unlocked ones.
float ExpectedCatches(const ConfigTables& tables, EDestinationName destination, int day, int searches, int bookLevel,
                      float skill) {
    const auto map = tables.GetMap(destination);
    if (!map) return 0;
    // One entry per unlocked species, holding its number of distances; a rarity whose species are
    // all still locked gets no entry at all.
    std::map<EBugRarity, std::vector<int>> distancesByRarity;
    for (int bugId : map->BugIds) {
        const auto bug = tables.GetBug(tables.GetBugSpeciesID(bugId));
        if (!bug || bug->DayLocked > day) continue;
        distancesByRarity[bug->BugRarity].push_back(static_cast<int>(bug->CatchData.Distances.size()));
    }
    const auto chances = GachaManager::CalculateGachaChances(bookLevel);
    const auto it = chances.find(destination);
    if (it == chances.end()) return 0;
    const RarityChances& c = it->second;
    // Commons take whatever the four other chances leave, so the shares add up to 1.
    const std::map<EBugRarity, float> share = {{EBugRarity::Common, 1 - c.Uncommon - c.Rare - c.Epic - c.Legendary},
                                               {EBugRarity::Uncommon, c.Uncommon},
                                               {EBugRarity::Rare, c.Rare},
                                               {EBugRarity::Epic, c.Epic},
                                               {EBugRarity::Legendary, c.Legendary}};
    // With commons at 0.7 and a mean catch chance of 0.5, uncommons at 0.2 and 0.25, and nothing
    // else unlocked, perSearch is 0.35 + 0.05 = 0.4 and covered is 0.9. Dividing gives about 0.44
    // a search.
    float perSearch = 0, covered = 0;
    for (const auto& [rarity, p] : share) {
        const auto found = distancesByRarity.find(rarity);
        if (found == distancesByRarity.end() || found->second.empty()) continue;
        float mean = 0;
        for (int d : found->second) mean += BalanceEconomy::CatchChance(d, skill);
        perSearch += p * mean / static_cast<float>(found->second.size());
        covered += p;
    }
    // A rarity with no unlocked species falls back to the commons; spread its share over the rest.
    if (covered > 0) perSearch /= covered;
    return perSearch * static_cast<float>(searches);
}

}  // namespace

float BalanceEconomy::CatchChance(int distances, float skill) {
    // Skill 0.75 over two distances gives 0.5625. A species without distances still counts as one
    // press.
    return std::pow(std::clamp(skill, 0.0f, 1.0f), static_cast<float>(std::max(1, distances)));
}

BalanceEconomy::Month BalanceEconomy::Simulate(const ConfigTables& tables, float skill) {
    Month month;
    month.skill = skill;
    const PlayerSaveData start = DefaultSave::SaveData().PlayerSaveData;
    int money = start.Money, candies = start.Candies, boots = start.BootsLevel, badge = start.BadgeLevel;
    std::array<int, 4> tickets = {start.FarmTicket, start.LakeTicket, start.ForestTicket, start.SwampTicket};
    // Glass and book stay at their starting level all month, since only boots are bought here, so
    // the number of searches is fixed once.
    const int searches = std::min(start.GlassLevel + 1, 5);
    // These pointers borrow the tables' rows, and the order in which the table yields them is the
    // order of the fights: day 1 meets the first.
    std::vector<const IOpponentData*> ladder;
    for (const auto& [id, row] : tables.OpponentDatas())
        if (row && row->SeasonRank == 0 && id < GameDataSetup::POST_GAME_FIRST_ID) ladder.push_back(row.get());
    const auto bootsShop = tables.GetShop("Boots");

    for (int day = 1; day <= kDays; ++day) {
        Day row;
        row.day = day;
        // Boots first, as soon as the money and the badge allow (the badge gates each pair).
        while (bootsShop && boots - 1 < static_cast<int>(bootsShop->LevelUpCosts.size()) && badge >= boots &&
               money >= bootsShop->LevelUpCosts[static_cast<std::size_t>(boots - 1)]) {
            money -= bootsShop->LevelUpCosts[static_cast<std::size_t>(boots - 1)];
            ++boots;
        }
        row.bootsLevel = boots;
        // Each destination is judged as if the whole purse were free for it, after the boots but
        // before the visit spends anything. The first day found is kept.
        for (int i = 0; i < 4; ++i) {
            const auto map = tables.GetMap(kDestinations[i]);
            if (!map || month.firstAffordableDay[static_cast<std::size_t>(i)] != 0 || boots < map->RequiredBootLevel)
                continue;
            const int held = tickets[static_cast<std::size_t>(TicketIndex(map->TicketType))];
            // With a cost of 3, one ticket held and an exchange price of 100, two are missing and
            // 200 coins are needed.
            const int missing = std::max(0, map->TicketCost - held);
            if (money >= missing * map->TicketExchange) month.firstAffordableDay[static_cast<std::size_t>(i)] = day;
        }
        // The visit: the farthest destination that can be paid for.
        for (int i = 3; i >= 0; --i) {
            const auto map = tables.GetMap(kDestinations[i]);
            if (!map || boots < map->RequiredBootLevel) continue;
            // A reference, so the purchase and the payment below change the purse's own tickets.
            // Topping up to the cost and then paying leaves zero whenever any had to be bought.
            int& held = tickets[static_cast<std::size_t>(TicketIndex(map->TicketType))];
            const int missing = std::max(0, map->TicketCost - held);
            if (money < missing * map->TicketExchange) continue;
            money -= missing * map->TicketExchange;
            held += missing;
            row.ticketsBought = missing;
            held -= map->TicketCost;
            row.visited = kDestinations[i];
            row.expectedCatches = ExpectedCatches(tables, kDestinations[i], day, searches, start.BookLevel, skill);
            break;
        }
        if (row.visited == EDestinationName::None) ++month.daysWithoutVisit;
        month.totalCatches += row.expectedCatches;
        // The day's fight, won.
        if (static_cast<std::size_t>(day - 1) < ladder.size()) {
            const IOpponentData* opponent = ladder[static_cast<std::size_t>(day - 1)];
            money += opponent->RewardMoney;
            candies += opponent->RewardCandies;
            badge = std::max(badge, opponent->RewardBadge);
        }
        row.moneyAfter = money;
        row.candiesAfter = candies;
        row.tickets = tickets;
        month.days.push_back(row);
    }
    month.finishableWithoutAds = month.daysWithoutVisit == 0 &&
                                 std::all_of(month.firstAffordableDay.begin(), month.firstAffordableDay.end(),
                                             [](int d) { return d > 0; });
    return month;
}
