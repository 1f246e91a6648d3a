#include "game/bot/BalanceMonth.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "game/bot/BotChoices.h"
#include "game/catching/CaptureManager.h"
#include "game/catching/GachaManager.h"
#include "game/collection/CollectionManager.h"
#include "game/fight/FightManager.h"
#include "game/flow/GlobalData.h"
#include "game/map/DestinationDataObject.h"
#include "game/persistence/DefaultSave.h"
#include "game/player/PlayerData.h"
#include "game/tournament/TournamentManager.h"

namespace {

void Visit(BalanceMonth::Day& row, float skill) {
    const int before = PlayerData::Money();
    const std::shared_ptr<DestinationDataObject> destination = BotChoices::BuyVisitTickets();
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
        row.coinsOnTools = BotChoices::ShopTools();
        Visit(row, skill);
        const BotChoices::TeamChange team = BotChoices::KeepTeam(true);
        row.sold = team.sold;
        row.candiesFromSales = team.candiesFromSales;
        const BotChoices::Levels levels = BotChoices::LevelTeam();
        row.candiesFromShop = levels.candiesFromShop;
        row.candiesOnLevels = levels.candiesOnLevels;
        row.coinsOnCandies = levels.coinsOnCandies;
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
