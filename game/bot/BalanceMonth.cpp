#include "game/bot/BalanceMonth.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "game/bugs/BugsManager.h"
#include "game/bugs/BugsParams.h"
#include "game/catching/CaptureManager.h"
#include "game/catching/GachaManager.h"
#include "game/collection/CollectionManager.h"
#include "game/economy/TicketGetPanel.h"
#include "game/fight/FightManager.h"
#include "game/flow/GlobalData.h"
#include "game/map/DestinationDataObject.h"
#include "game/persistence/DefaultSave.h"
#include "game/player/PlayerData.h"
#include "game/shop/EquipmentDataObject.h"
#include "game/shop/ShopItem.h"
#include "game/tournament/TournamentManager.h"
#include "game/widgets/OtherParams.h"

namespace {

constexpr int kTeamSize = 3;
constexpr EDestinationName kFarthestFirst[] = {EDestinationName::Swamp, EDestinationName::Forest, EDestinationName::Lake,
                                               EDestinationName::Farm};

// What a bug would be worth in the team once levelled to the badge's cap.
int Worth(const BugData& bug) {
    BugDataPtr grown = bug.Copy();
    grown->SetLevel(std::max(bug.Level(), BugsParams::LevelMax()));
    const FightStats s = grown->FightStats();
    return s.Strength + s.Defense + s.Energy;
}

std::shared_ptr<DestinationDataObject> Farthest() {
    for (EDestinationName name : kFarthestFirst) {
        auto d = DestinationDataObject::Get(name);
        if (d && d->Map() && PlayerData::BootsLevel() >= d->RequiredBootLevel()) return d;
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

// The team member the next candies go to: the lowest that can still grow.
BugData* LowestGrowable() {
    BugData* lowest = nullptr;
    for (const BugDataPtr& bug : CollectionManager::FightTeam())
        if (bug && bug->Level() < BugsParams::LevelMax() && (!lowest || bug->Level() < lowest->Level())) lowest = bug.get();
    return lowest;
}

void Shop(BalanceMonth::Day& row) {
    const EquipmentDataObject boots(EPlayerEquipment::Boots);
    const int money = PlayerData::Money();
    while (boots.BuyLevelUp(boots.RequiresBadge()) == ELevelUpCheck::Ok) {}
    // Then glass (more searches), net (easier catches) and book (rarer bugs), in that order of
    // worth: a tool is bought when the money above the reserve also covers the next step of every
    // tool before it, so cheap book levels never starve the glass.
    const EquipmentDataObject tools[] = {EquipmentDataObject(EPlayerEquipment::Glass),
                                         EquipmentDataObject(EPlayerEquipment::Net),
                                         EquipmentDataObject(EPlayerEquipment::Book)};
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
    row.coinsOnTools = money - PlayerData::Money();
}

// Money kept back before candies are bought: the reserve and the next step of every tool.
int CandyReserve() {
    const EquipmentDataObject boots(EPlayerEquipment::Boots);
    int reserve = Reserve(boots);
    for (EPlayerEquipment type : {EPlayerEquipment::Glass, EPlayerEquipment::Net, EPlayerEquipment::Book}) {
        const EquipmentDataObject tool(type);
        reserve += std::max(0, tool.GetLevelUpCost(PlayerData::GetEquipmentLevel(type)));
    }
    return reserve;
}

// Candies on the lowest team bug that can still grow; when they run short, candies from the shop
// with the money that neither the boots, the tickets nor the tools are waiting for.
void LevelTeam(BalanceMonth::Day& row) {
    const int money = PlayerData::Money();
    for (BugData* lowest = LowestGrowable(); lowest && lowest->LevelUpCost() > 0; lowest = LowestGrowable()) {
        if (!PlayerData::HasCandies(lowest->LevelUpCost())) {
            if (PlayerData::Money() - OtherParams::CostCandies() < CandyReserve() || !ShopCandies::Buy()) break;
            row.candiesFromShop += OtherParams::CandiesNum();
            continue;
        }
        row.candiesOnLevels += lowest->LevelUpCost();
        lowest->LevelUp(false);
    }
    row.coinsOnCandies = money - PlayerData::Money();
}

void Visit(BalanceMonth::Day& row, float skill) {
    std::shared_ptr<DestinationDataObject> destination;
    const int before = PlayerData::Money();
    for (EDestinationName name : kFarthestFirst) {
        auto d = DestinationDataObject::Get(name);
        if (!d || !d->Map() || PlayerData::BootsLevel() < d->RequiredBootLevel()) continue;
        if (TicketMoney(*d) > PlayerData::Money()) continue;
        while (PlayerData::GetTicket(d->Ticket()) < d->TicketCount() && TicketGetPanel::ExchangeTicket(*d)) {}
        if (PlayerData::GetTicket(d->Ticket()) < d->TicketCount()) continue;
        destination = d;
        break;
    }
    row.coinsOnTickets = before - PlayerData::Money();
    if (!destination) return;
    PlayerData::ChangeTicket(-destination->TicketCount(), destination->Ticket());
    GlobalData::SetDestination(destination);
    row.visited = destination->DestinationName();
    PlayerData::NewCaptureSession();
    GachaManager::Initialize();
    GachaManager::GenerateGacha();
    const auto& species = GachaManager::ShuffledResult();
    row.searches = std::min(static_cast<int>(species.size()), std::min(PlayerData::GlassLevel() + 1, 5));
    for (int i = 0; i < row.searches; ++i) {
        if (!species[static_cast<std::size_t>(i)]) continue;
        CaptureManager::ForceNextBug(species[static_cast<std::size_t>(i)], CaptureManager::DrawLevel());
        const int distances = static_cast<int>(species[static_cast<std::size_t>(i)]->CatchData().size());
        if (engine::Random::value() < BalanceMonth::CatchChance(distances, skill, PlayerData::NetLevel())) {
            CaptureManager::CatchCurrentBug();
            ++row.caught;
        }
    }
}

// The three strongest bugs make the team; the others are sold.
void KeepTeamSellRest(BalanceMonth::Day& row) {
    std::vector<BugDataPtr> bugs = CollectionManager::Bugs();
    std::stable_sort(bugs.begin(), bugs.end(), [](const BugDataPtr& a, const BugDataPtr& b) { return Worth(*a) > Worth(*b); });
    CollectionManager::ClearTeam();
    const int candies = PlayerData::Candies();
    for (std::size_t i = 0; i < bugs.size(); ++i) {
        if (static_cast<int>(CollectionManager::FightTeam().size()) < std::min(kTeamSize, CollectionManager::MaxBugsPerTeam()) &&
            CollectionManager::CanSelectBug(bugs[i])) {
            CollectionManager::SelectBug(bugs[i]);
            continue;
        }
        CollectionManager::SellBug(bugs[i], 1);
        ++row.sold;
    }
    row.candiesFromSales = PlayerData::Candies() - candies;
}


}  // namespace

float BalanceMonth::CatchChance(int distances, float skill, int netLevel) {
    // Each net level widens the zones: a tenth of the misses land, up to three levels.
    const float widened = 1.0f - (1.0f - std::clamp(skill, 0.0f, 1.0f)) * (1.0f - 0.1f * static_cast<float>(std::clamp(netLevel - 1, 0, 3)));
    // A bug is caught when every press of its distances lands inside the zone.
    return std::pow(widened, static_cast<float>(std::max(1, distances)));
}

BalanceMonth::Month BalanceMonth::Play(float skill, std::uint64_t seed) {
    Month month;
    month.seed = seed;
    month.skill = skill;
    engine::Random::InitState(seed);
    PlayerData::LoadSave(DefaultSave::SaveData().PlayerSaveData);
    CollectionManager::LoadSave(CollectionManagerSaveData{});
    TournamentManager::ResetStatics();  // a new game's ladder: first opponent, not post-game
    TournamentManager* tournament = TournamentManager::Instance();
    for (int day = 1; day <= kDays; ++day) {
        Day row;
        row.day = day;
        Shop(row);
        Visit(row, skill);
        KeepTeamSellRest(row);
        LevelTeam(row);
        row.bootsLevel = PlayerData::BootsLevel();
        row.glassLevel = PlayerData::GlassLevel();
        row.netLevel = PlayerData::NetLevel();
        row.bookLevel = PlayerData::BookLevel();
        row.badge = PlayerData::BadgeLevel();
        row.coinsBeforeFight = PlayerData::Money();
        row.candiesBeforeFight = PlayerData::Candies();
        for (const BugDataPtr& bug : CollectionManager::FightTeam()) row.team.push_back(bug->Copy());
        // The day's fight, won: the fight's own win effects pay and move the ladder on.
        const int index = TournamentManager::CurrentOpponentIndex();
        if (tournament && index >= 0 && index < static_cast<int>(tournament->_opponents.size()) &&
            !TournamentManager::IsPostGame()) {
            GlobalData::SetSeasonFightOnGoing(false);
            GlobalData::SetOpponent(tournament->_opponents[static_cast<std::size_t>(index)]);
            FightManager::ApplyWinEffects(1);
        }
        row.coinsAfter = PlayerData::Money();
        row.candiesAfter = PlayerData::Candies();
        month.days.push_back(std::move(row));
    }
    return month;
}
