#include "game/bot/BotChoices.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "game/bugs/BugData.h"
#include "game/bugs/BugDataObject.h"
#include "game/bugs/BugsParams.h"
#include "game/collection/CollectionManager.h"
#include "game/economy/FreeTicket.h"
#include "game/shop/CandyExchange.h"
#include "game/config/ConfigManager.h"
#include "game/economy/DailySouvenirsPanel.h"
#include "game/economy/Destinations.h"
#include "game/economy/SummerPiggyBankDataObject.h"
#include "game/economy/TicketGetPanel.h"
#include "game/hud/TableHUDManager.h"
#include "game/map/DestinationDataObject.h"
#include "game/player/GameClock.h"
#include "game/player/PlayerData.h"
#include "game/shop/EquipmentDataObject.h"
#include "game/shop/ShopItem.h"
#include "game/widgets/OtherParams.h"

namespace {

constexpr int kTeamSize = 3;
constexpr std::size_t kCasualKeeps = 6;
constexpr std::size_t kCasualPicksFrom = 5;
// The destination list runs from the nearest (the Farm) to the farthest.
const std::vector<EDestinationName> kFarthestFirst = [] {
    std::vector<EDestinationName> ids;
    for (const DestinationInfo& d : Destinations::All()) ids.insert(ids.begin(), d.id);
    return ids;
}();
constexpr EPlayerEquipment kTools[] = {EPlayerEquipment::Glass, EPlayerEquipment::Net, EPlayerEquipment::Book};

// What a bug would be worth in the team once levelled to the badge's cap.
int Worth(const BugData& bug) {
    BugDataPtr grown = bug.Copy();
    grown->SetLevel(std::max(bug.Level(), BugsParams::LevelMax()));
    const FightStats s = grown->FightStats();
    return s.Strength + s.Defense + s.Energy;
}

bool Reachable(const DestinationDataObject& d) { return d.Map() && PlayerData::BootsLevel() >= d.RequiredBootLevel(); }

std::shared_ptr<DestinationDataObject> Farthest() {
    for (EDestinationName name : kFarthestFirst) {
        auto d = DestinationDataObject::Get(name);
        if (d && Reachable(*d)) return d;
    }
    return nullptr;
}

// Money for the tickets the visit still lacks.
int TicketMoney(const DestinationDataObject& d) {
    return std::max(0, d.TicketCount() - PlayerData::GetTicket(d.Ticket())) * d.TicketCost();
}

// Money kept back: the next pair of boots while there is one, and two visits' tickets.
int Reserve(const EquipmentDataObject& boots) {
    int reserve = std::max(0, boots.GetLevelUpCost(PlayerData::BootsLevel()));
    if (auto d = Farthest()) reserve += 2 * d->TicketCount() * d->TicketCost();
    return reserve;
}

// The kind of player the team was last kept for: its levels follow the same player's purse.
BotChoices::EPlayerKind lastTeamKind = BotChoices::EPlayerKind::Careful;

// Money kept back before candies are bought: the reserve and the next step of every tool (none for
// a player who never buys tools).
int CandyReserve() {
    int reserve = Reserve(EquipmentDataObject(EPlayerEquipment::Boots));
    if (lastTeamKind == BotChoices::EPlayerKind::Casual) return reserve;
    for (EPlayerEquipment type : kTools) {
        const EquipmentDataObject tool(type);
        reserve += std::max(0, tool.GetLevelUpCost(PlayerData::GetEquipmentLevel(type)));
    }
    return reserve;
}

// Money kept back while the team catches up after a lost fight: two visits' tickets, and the next
// boots only once the badge allows them (new destinations, new species).
int CatchingUpReserve() {
    const EquipmentDataObject boots(EPlayerEquipment::Boots);
    const ELevelUpCheck check = boots.CheckLevelUp(true);
    int reserve = check == ELevelUpCheck::Ok || check == ELevelUpCheck::NeedsMoney
                      ? std::max(0, boots.GetLevelUpCost(PlayerData::BootsLevel()))
                      : 0;
    if (auto d = Farthest()) reserve += 2 * d->TicketCount() * d->TicketCost();
    return reserve;
}

// The team member the next candies go to: the lowest that can still grow.
BugData* LowestGrowable() {
    BugData* lowest = nullptr;
    for (const BugDataPtr& bug : CollectionManager::FightTeam())
        if (bug && bug->Level() < BugsParams::LevelMax() && (!lowest || bug->Level() < lowest->Level())) lowest = bug.get();
    return lowest;
}

// The piggy bank's level now, and the coins in it.
SummerPiggyBankData PiggyBank() {
    return TableHUDManager::GetSummerPiggyBankDataObject().CurrentEntry(PlayerData::SummerPiggyBankLevel());
}
int PiggyBankCoins() {
    return SummerPiggyBankDataObject::Coins(PiggyBank(), SummerPiggyBankDataObject::PlayerStartUnix(), GameClock::NowUnix());
}

// Today's daily rewards are still to be drawn or to be taken (the table has some to give).
bool DailyRewardOffered() {
    const ConfigManager* tables = ConfigManager::single();
    if (!tables || tables->GetDailySouvenirsDatas().empty()) return false;
    return !DailySouvenirsPanel::HasTodaysRewards() || PlayerData::HasGetDailySouvenirs() == 0;
}

}  // namespace

const char* BotChoices::KindName(EPlayerKind kind) {
    switch (kind) {
        case EPlayerKind::Careful: return "careful";
        case EPlayerKind::Casual: return "casual";
        case EPlayerKind::NoHoneyBee: return "no honey bee";
    }
    return "?";
}

int BotChoices::ShopTools(EPlayerKind kind) {
    const EquipmentDataObject boots(EPlayerEquipment::Boots);
    const int money = PlayerData::Money();
    while (boots.BuyLevelUp(boots.RequiresBadge()) == ELevelUpCheck::Ok) {}
    if (kind == EPlayerKind::Casual) return money - PlayerData::Money();
    // A tool is bought when the money above the reserve also covers the next step of every tool
    // before it, so cheap book levels never starve the glass.
    const EquipmentDataObject tools[] = {EquipmentDataObject(kTools[0]), EquipmentDataObject(kTools[1]),
                                         EquipmentDataObject(kTools[2])};
    for (bool bought = true; bought;) {
        bought = false;
        int before = Reserve(boots);
        for (const EquipmentDataObject& tool : tools) {
            const int cost = tool.GetLevelUpCost(PlayerData::GetEquipmentLevel(tool.Type()));
            if (cost <= 0) continue;
            if (PlayerData::Money() - cost >= before && tool.BuyLevelUp(tool.RequiresBadge()) == ELevelUpCheck::Ok) {
                bought = true;
                break;
            }
            before += cost;
        }
    }
    return money - PlayerData::Money();
}

std::shared_ptr<DestinationDataObject> BotChoices::BuyVisitTickets() {
    for (EDestinationName name : kFarthestFirst) {
        auto d = DestinationDataObject::Get(name);
        if (!d || !Reachable(*d)) continue;
        if (TicketMoney(*d) > PlayerData::Money()) continue;
        while (PlayerData::GetTicket(d->Ticket()) < d->TicketCount() && TicketGetPanel::ExchangeTicket(*d)) {}
        if (PlayerData::GetTicket(d->Ticket()) >= d->TicketCount()) return d;
    }
    return nullptr;
}

BotChoices::TeamChange BotChoices::KeepTeam(bool sellRest, EPlayerKind kind) {
    lastTeamKind = kind;
    TeamChange change;
    std::vector<BugDataPtr> bugs = CollectionManager::Bugs();
    std::stable_sort(bugs.begin(), bugs.end(), [](const BugDataPtr& a, const BugDataPtr& b) { return Worth(*a) > Worth(*b); });
    CollectionManager::ClearTeam();
    const int candies = PlayerData::Candies();
    const int teamSize = std::min(kTeamSize, CollectionManager::MaxBugsPerTeam());
    const auto fieldable = [kind](const BugDataPtr& bug) {
        return kind != EPlayerKind::NoHoneyBee || !bug->DataObject() || bug->DataObject()->BugSpeciesID() != "HoneyBee";
    };
    // The bugs the team is drawn from, strongest first, and how many bugs the player keeps.
    std::vector<BugDataPtr> pool;
    for (const BugDataPtr& bug : bugs)
        if (fieldable(bug)) pool.push_back(bug);
    std::size_t kept = static_cast<std::size_t>(teamSize);
    if (kind == EPlayerKind::Casual) {
        kept = kCasualKeeps;
        // Three of the best five, at random.
        const std::size_t best = std::min<std::size_t>(pool.size(), kCasualPicksFrom);
        for (std::size_t i = 0; i + 1 < best; ++i)
            std::swap(pool[i], pool[static_cast<std::size_t>(engine::Random::Range(static_cast<int>(i), static_cast<int>(best)))]);
    }
    for (const BugDataPtr& bug : pool) {
        if (static_cast<int>(CollectionManager::FightTeam().size()) >= teamSize) break;
        if (CollectionManager::CanSelectBug(bug)) CollectionManager::SelectBug(bug);
    }
    if (sellRest) {
        std::size_t keptSoFar = 0;
        for (const BugDataPtr& bug : bugs) {
            const bool inTeam = std::find(CollectionManager::FightTeam().begin(), CollectionManager::FightTeam().end(), bug) !=
                                CollectionManager::FightTeam().end();
            // The careful kinds keep the team only; the casual player its strongest six.
            if (inTeam || (kind == EPlayerKind::Casual && keptSoFar < kept)) {
                ++keptSoFar;
                continue;
            }
            CollectionManager::SellBug(bug, 1);
            ++change.sold;
        }
    }
    change.candiesFromSales = PlayerData::Candies() - candies;
    return change;
}

bool BotChoices::TeamCanGrow() {
    const BugData* lowest = LowestGrowable();
    return lowest && lowest->LevelUpCost() > 0;
}

BotChoices::Levels BotChoices::LevelTeam(bool catchingUp) {
    Levels levels;
    const int money = PlayerData::Money();
    auto reserve = [catchingUp] { return catchingUp ? CatchingUpReserve() : CandyReserve(); };
    for (BugData* lowest = LowestGrowable(); lowest && lowest->LevelUpCost() > 0; lowest = LowestGrowable()) {
        if (!PlayerData::HasCandies(lowest->LevelUpCost())) {
            if (PlayerData::Money() - OtherParams::CostCandies() < reserve() || !ShopCandies::Buy()) break;
            levels.candiesFromShop += OtherParams::CandiesNum();
            continue;
        }
        levels.candiesOnLevels += lowest->LevelUpCost();
        lowest->LevelUp(false, PlayerData::PayCandies);
        ++levels.gained;
    }
    levels.coinsOnCandies = money - PlayerData::Money();
    return levels;
}

int BotChoices::SellSpareCandies() {
    if (!CandyExchange::IsOpen()) return 0;
    const int next = BugsParams::LevelMaxForBadge(PlayerData::BadgeLevel() + 1);
    long long reserve = 0;
    for (const BugDataPtr& bug : CollectionManager::Bugs())
        for (BugDataPtr grown = bug->Copy(); grown->Level() < next && grown->LevelUpCost() > 0; grown->SetLevel(grown->Level() + 1))
            reserve += grown->LevelUpCost();
    const int before = PlayerData::Money();
    while (PlayerData::Candies() - CandyExchange::LotCandies() >= reserve && CandyExchange::Sell()) {}
    return PlayerData::Money() - before;
}

int BotChoices::PiggyBankCoinsPerMinute() { return std::max(0, PiggyBank()._coin_Rate); }

int BotChoices::VisitShortfall() {
    const SummerPiggyBankData bank = PiggyBank();
    const int capacity = bank._coin_Rate > 0 ? std::max(0, bank._coin_Max) : 0;
    int farthest = -1, least = -1;
    for (EDestinationName name : kFarthestFirst) {
        auto d = DestinationDataObject::Get(name);
        if (!d || !Reachable(*d)) continue;
        const int missing = std::max(0, TicketMoney(*d) - PlayerData::Money());
        if (missing == 0) return 0;
        if (farthest < 0 && missing <= capacity) farthest = missing;
        if (least < 0 || missing < least) least = missing;
    }
    if (farthest >= 0) return farthest;
    // A bank smaller than every visit's price pays for the nearest in several fills.
    return capacity > 0 ? least : -1;
}

BotChoices::ShortOfVisit BotChoices::WhenShortOfVisit() {
    const int missing = VisitShortfall();
    if (missing == 0) return ShortOfVisit::Covered;
    if (DailyRewardOffered()) return ShortOfVisit::DailyReward;
    const SummerPiggyBankData bank = PiggyBank();
    const int coins = PiggyBankCoins();
    const bool full = SummerPiggyBankDataObject::IsFull(bank, SummerPiggyBankDataObject::PlayerStartUnix(), GameClock::NowUnix());
    if (coins > 0 && (full || (missing > 0 && coins >= missing))) return ShortOfVisit::PiggyBank;
    if (CollectionManager::Bugs().size() > CollectionManager::FightTeam().size()) return ShortOfVisit::SellBugs;
    const bool broke = FreeTicket::PlayerIsBroke();
    if (broke && FreeTicket::Destination()) return ShortOfVisit::FreeTicket;
    // The bank already pays for a nearer visit: that one now, rather than hours for the farthest.
    if (coins > 0 && !broke) return ShortOfVisit::PiggyBank;
    return missing > 0 ? ShortOfVisit::Wait : ShortOfVisit::Nothing;
}
