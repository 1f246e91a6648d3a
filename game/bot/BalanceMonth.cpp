/*
 * Plays a month through the game's own managers, so purchases, catches, sales and win effects
 * change the loaded player, collection and ladder. NewGame must come first, because it seeds the
 * random generator and replaces that shared state. Play then takes each day's fight as won, while
 * Fought runs the fights and repeats a day's round of shopping, visiting and levelling until the
 * opponent falls or the losses reach a limit. Both fill one row a day, with Visit and
 * RecordEquipment writing their parts into it.
 */
#include "game/bot/BalanceMonth.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "game/bot/BalanceTool.h"
#include "game/bot/BotChoices.h"
#include "game/catching/CaptureManager.h"
#include "game/catching/CaptureParams.h"
#include "game/catching/GachaManager.h"
#include "game/collection/CollectionManager.h"
#include "game/economy/FreeTicket.h"
#include "game/shop/CandyExchange.h"
#include "game/fight/FightManager.h"
#include "game/flow/GlobalData.h"
#include "game/map/DestinationDataObject.h"
#include "game/persistence/DefaultSave.h"
#include "game/player/PlayerData.h"
#include "game/tournament/TournamentManager.h"

namespace {

// False when the money and the tickets do not cover a visit.
bool Visit(BalanceMonth::Day& row, float skill) {
    const int before = PlayerData::Money();
    const std::shared_ptr<DestinationDataObject> destination = BotChoices::BuyVisitTickets();
    // Taken as a difference in money and added before the early return, so a day with several
    // visits sums all its ticket spending.
    row.coinsOnTickets += before - PlayerData::Money();
    if (!destination) return false;
    // BuyVisitTickets only makes sure that the tickets are held; this is where the visit uses them
    // up.
    PlayerData::ChangeTicket(-destination->TicketCount(), destination->Ticket());
    GlobalData::SetDestination(destination);
    if (row.visited == EDestinationName::None) row.visited = destination->DestinationName();  // the day's first visit
    PlayerData::NewCaptureSession();
    GachaManager::Initialize();
    GachaManager::GenerateGacha();
    const auto& species = GachaManager::ShuffledResult();
    // The glass sets how many searches there are, but no more than the draw returned, so the index
    // below stays in range.
    const int searches = std::min(static_cast<int>(species.size()), CaptureParams::SearchesForGlass(PlayerData::GlassLevel()));
    row.searches += searches;
    for (int i = 0; i < searches; ++i) {
        // An empty draw is passed over, though it has already been counted among the row's
        // searches.
        if (!species[static_cast<std::size_t>(i)]) continue;
        // The bug has to be put up before the roll, because CatchCurrentBug takes no argument and
        // works on the current one. The level is drawn even for a bug that then gets away.
        CaptureManager::ForceNextBug(species[static_cast<std::size_t>(i)], CaptureManager::DrawLevel());
        const int distances = static_cast<int>(species[static_cast<std::size_t>(i)]->CatchData().size());
        if (engine::Random::value() < BalanceMonth::CatchChance(distances, skill, PlayerData::NetLevel())) {
            CaptureManager::CatchCurrentBug();
            ++row.caught;
        }
    }
    return true;
}

// Leaves the process in the new game: whatever was loaded before is replaced and not put back when
// the month ends.
void NewGame(std::uint64_t seed) {
    engine::Random::InitState(seed);
    PlayerData::LoadSave(DefaultSave::SaveData().PlayerSaveData);
    CollectionManager::LoadSave(CollectionManagerSaveData{});
    TournamentManager::ResetStatics();  // a new game's ladder: first opponent, not post-game
}

// Both callers run this before the win effects, so the badge recorded is the one the player
// carried into the fight.
void RecordEquipment(BalanceMonth::Day& row) {
    row.bootsLevel = PlayerData::BootsLevel();
    row.glassLevel = PlayerData::GlassLevel();
    row.netLevel = PlayerData::NetLevel();
    row.bookLevel = PlayerData::BookLevel();
    row.badge = PlayerData::BadgeLevel();
}

}  // namespace

float BalanceMonth::CatchChance(int distances, float skill, int netLevel) {
    // Each net level widens the zones: a tenth of the misses land, up to the net's last step.
    const int steps = std::clamp(netLevel - 1, 0, std::max(0, CaptureParams::NetSizeSteps()));
    // Net level 3 makes two steps, if the net has that many: at skill 0.75 the misses shrink from
    // 0.25 to 0.2, so a press lands with 0.8 and a bug with two distances is caught with 0.64.
    const float widened = 1.0f - (1.0f - std::clamp(skill, 0.0f, 1.0f)) * (1.0f - 0.1f * static_cast<float>(steps));
    // A bug is caught when every press of its distances lands inside the zone.
    return std::pow(widened, static_cast<float>(std::max(1, distances)));
}

// The month without defeats: one visit a day and one win, so it shows what the economy yields
// whatever the team's strength. The result depends on the seed through the catches.
BalanceMonth::Month BalanceMonth::Play(float skill, std::uint64_t seed) {
    Month month;
    month.seed = seed;
    month.skill = skill;
    NewGame(seed);
    TournamentManager* tournament = TournamentManager::Instance();
    for (int day = 1; day <= kDays; ++day) {
        Day row;
        row.day = day;
        row.coinsOnTools = BotChoices::ShopTools();
        // The result is ignored on purpose of the day's flow: without a paid visit the team is
        // still kept, levelled and sent to the fight.
        Visit(row, skill);
        // Selling comes before levelling, so the candies from the sales can go into the team the
        // same day. Spare candies are turned into coins only after that.
        const BotChoices::TeamChange team = BotChoices::KeepTeam(true);
        row.sold = team.sold;
        row.candiesFromSales = team.candiesFromSales;
        const BotChoices::Levels levels = BotChoices::LevelTeam();
        row.candiesFromShop = levels.candiesFromShop;
        row.candiesOnLevels = levels.candiesOnLevels;
        row.coinsOnCandies = levels.coinsOnCandies;
        row.coinsFromCandies = BotChoices::SellSpareCandies();
        row.allAtCap = CandyExchange::IsOpen();
        RecordEquipment(row);
        row.coinsBeforeFight = PlayerData::Money();
        row.candiesBeforeFight = PlayerData::Candies();
        // Copies, so the row keeps the team as it stood that day while later days go on levelling
        // the bugs.
        for (const BugDataPtr& bug : CollectionManager::FightTeam()) row.team.push_back(bug->Copy());
        // The day's fight, won: the fight's own win effects pay and move the ladder on.
        const int index = TournamentManager::CurrentOpponentIndex();
        // When the ladder is finished the days still run with their visits, and coinsAfter simply
        // equals coinsBeforeFight.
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

// Unlike Play, this ends early when the ladder is finished or the player is stuck, so the month
// can hold fewer than kDays rows.
BalanceMonth::Month BalanceMonth::Fought(BotChoices::EPlayerKind kind, float skill, std::uint64_t seed) {
    Month month;
    month.seed = seed;
    month.skill = skill;
    month.kind = kind;
    NewGame(seed);
    TournamentManager* tournament = TournamentManager::Instance();
    int losses = 0;
    std::uint64_t attempt = 0;
    for (int day = 1; day <= kDays && !month.stuck; ++day) {
        Day row;
        row.day = day;
        const int index = TournamentManager::CurrentOpponentIndex();
        if (!tournament || index < 0 || index >= static_cast<int>(tournament->_opponents.size()) ||
            TournamentManager::IsPostGame())
            break;
        const OpponentDataObjectPtr opponent = tournament->_opponents[static_cast<std::size_t>(index)];
        // One turn is one attempt, with its own shopping, visit and levelling. That is why the
        // row's amounts are added up here where Play assigns them.
        for (bool won = false; !won;) {
            // Fights are counted after they are run, so this is false on each day's first attempt
            // and true on every retry.
            const bool lostLast = row.fights > 0;
            // After a lost fight the money goes to the team's levels first, while they can grow.
            if (!lostLast || !BotChoices::TeamCanGrow()) row.coinsOnTools += BotChoices::ShopTools(kind);
            // Visit stands first in the condition because it must run on every attempt. Only a
            // retry without a visit goes on to the ways below; a first attempt fights with the
            // team it has.
            if (!Visit(row, skill) && lostLast) {
                // Beaten and broke: the bugs outside the team are sold already, so the ticket panel
                // gives the cheapest visit's ticket; without that offer the player waits for the
                // piggy bank to hold what the visit lacks (daily rewards not counted).
                ++row.brokeFights;
                const int missing = BotChoices::VisitShortfall();
                const int rate = BotChoices::PiggyBankCoinsPerMinute();
                const auto free = FreeTicket::Destination();
                if (free && FreeTicket::Take(*free)) {
                    ++row.freeTickets;
                    Visit(row, skill);
                } else if (missing > 0 && rate > 0) {
                    // Rounds up to whole minutes: 50 coins short at 20 a minute is (50 + 19) / 20
                    // = 3. Only the 50 missing coins are paid out, not the 60 that three minutes
                    // would bring.
                    row.minutesWaited += (missing + rate - 1) / rate;
                    PlayerData::ChangeMoney(missing, false);
                    Visit(row, skill);
                }
            }
            const BotChoices::TeamChange team = BotChoices::KeepTeam(true, kind);
            row.sold += team.sold;
            row.candiesFromSales += team.candiesFromSales;
            const BotChoices::Levels levels = BotChoices::LevelTeam(lostLast);
            row.candiesFromShop += levels.candiesFromShop;
            row.candiesOnLevels += levels.candiesOnLevels;
            row.coinsOnCandies += levels.coinsOnCandies;
            row.coinsFromCandies += BotChoices::SellSpareCandies();
            row.allAtCap = CandyExchange::IsOpen();
            // Replaced rather than added to, so the row ends with the team of the day's last
            // attempt.
            row.team.clear();
            for (const BugDataPtr& bug : CollectionManager::FightTeam()) row.team.push_back(bug->Copy());
            const std::vector<BugDataPtr> fielded(CollectionManager::FightTeam().begin(), CollectionManager::FightTeam().end());
            ++attempt;
            // The attempt number runs on through the whole month, so a retry against the same
            // opponent gets a new seed: seed 2 and attempt 3 give 15841.
            const BalanceTool::FightResult result = BalanceTool::RunFight(fielded, opponent, seed * 7919 + attempt);
            // The fight drew from its own generator; the month goes on with draws of its own,
            // seeded as they always were so the months replay as before.
            engine::Random::InitState(seed * 104729 + attempt);
            ++row.fights;
            won = result.won;
            if (row.fights == 1) row.wonFirstTry = won;
            // The count goes up only on a loss and returns to zero after a win, so it measures
            // losses in a row against one opponent.
            if (!won && ++losses >= kStuckAfterLosses) {
                month.stuck = true;
                break;
            }
        }
        RecordEquipment(row);
        row.coinsBeforeFight = PlayerData::Money();
        row.candiesBeforeFight = PlayerData::Candies();
        // A stuck day still gets its row, with its fights and spending but no reward, and the
        // outer loop then stops.
        if (!month.stuck) {
            losses = 0;
            GlobalData::SetSeasonFightOnGoing(false);
            GlobalData::SetOpponent(opponent);
            FightManager::ApplyWinEffects(1);
        }
        row.coinsAfter = PlayerData::Money();
        row.candiesAfter = PlayerData::Candies();
        month.days.push_back(std::move(row));
    }
    return month;
}
