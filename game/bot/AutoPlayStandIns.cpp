/*
 * Makes an automatic player's choices of tickets, boots, team and candies. BuyTickets changes
 * PlayerData directly, while BuyBoots goes through the shop's equipment rule. PickTeam fills the
 * team held by CollectionManager, and SpendCandies and TeamText work on that same team, so it has
 * to be picked first.
 */
#include "game/bot/AutoPlayStandIns.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "game/bugs/BugsParams.h"
#include "game/collection/CollectionManager.h"
#include "game/config/ConfigTables.h"
#include "game/player/PlayerData.h"
#include "game/shop/EquipmentDataObject.h"

namespace {

int Power(const BugData& bug) {
    const FightStats s = bug.FightStats();
    return s.Strength + s.Defense + s.Energy;
}

}  // namespace

int AutoPlayStandIns::BuyTickets(const ConfigTables& tables) {
    const EDestinationName order[] = {EDestinationName::Swamp, EDestinationName::Forest, EDestinationName::Lake,
                                      EDestinationName::Farm};
    for (EDestinationName name : order) {
        const auto map = tables.GetMap(name);
        if (!map || PlayerData::BootsLevel() < map->RequiredBootLevel) continue;
        // For a TicketCost of 5 with 2 held and a TicketExchange of 10, 3 are missing and the
        // price is 30.
        const int missing = map->TicketCost - PlayerData::GetTicket(map->TicketType);
        // The boots allow this map and its tickets are in hand, so nothing is bought and the later
        // maps are not tried.
        if (missing <= 0) return 0;
        const int price = missing * map->TicketExchange;
        if (PlayerData::Money() < price) continue;
        PlayerData::ChangeMoney(-price, true);
        PlayerData::ChangeTicket(missing, map->TicketType);
        engine::Log::Info("Autoplay: bought " + std::to_string(missing) + " " + std::string(EnumToString(map->TicketType)) +
                          " for " + std::to_string(price) + " (stand-in for the ticket panel)");
        return missing;
    }
    return 0;
}

int AutoPlayStandIns::BuyBoots(const ConfigTables&) {
    // Through the shop's own rule: each new pair needs its badge and its price.
    const EquipmentDataObject boots(EPlayerEquipment::Boots);
    int bought = 0;
    for (;;) {
        // Read before the purchase, which raises the level it depends on; the log needs the price
        // of the pair just bought.
        const int cost = boots.GetLevelUpCost(PlayerData::BootsLevel());
        if (boots.BuyLevelUp(true) != ELevelUpCheck::Ok) break;
        ++bought;
        engine::Log::Info("Autoplay: bought boots level " + std::to_string(PlayerData::BootsLevel()) + " for " +
                          std::to_string(cost) + " (as the shop sells them)");
    }
    return bought;
}

void AutoPlayStandIns::PickTeam() {
    std::vector<BugDataPtr> bugs = CollectionManager::Bugs();
    // The list is a copy, so sorting leaves the collection's order alone; bugs of equal power keep
    // that order.
    std::stable_sort(bugs.begin(), bugs.end(), [](const BugDataPtr& a, const BugDataPtr& b) { return Power(*a) > Power(*b); });
    // Emptied first, so the size check and CanSelectBug start from no team.
    CollectionManager::ClearTeam();
    for (const BugDataPtr& bug : bugs) {
        if (static_cast<int>(CollectionManager::FightTeam().size()) >= CollectionManager::MaxBugsPerTeam()) break;
        if (CollectionManager::CanSelectBug(bug)) CollectionManager::SelectBug(bug);
    }
}

int AutoPlayStandIns::SpendCandies() {
    int levels = 0;
    for (;;) {
        BugData* lowest = nullptr;
        // The strict comparison keeps the first of equals: levels 3, 1, 2 become 3, 2, 2, then 3,
        // 3, 2.
        for (const BugDataPtr& bug : CollectionManager::FightTeam())
            if (bug && bug->Level() < BugsParams::LevelMax() && (!lowest || bug->Level() < lowest->Level()))
                lowest = bug.get();
        if (!lowest) break;
        const int cost = lowest->LevelUpCost();
        // A lowest bug that cannot be paid for ends the spending, even if another would cost less.
        if (cost < 0 || !PlayerData::HasCandies(cost)) break;
        lowest->LevelUp(false);
        ++levels;
    }
    return levels;
}

std::string AutoPlayStandIns::TeamText() {
    std::string text;
    for (const BugDataPtr& bug : CollectionManager::FightTeam()) {
        if (!bug) continue;
        if (!text.empty()) text += ", ";
        text += (bug->DataObject() ? bug->DataObject()->BugSpeciesID() : std::string("?")) + " " +
                std::to_string(bug->Level());
    }
    return text.empty() ? "no bugs" : text;
}
