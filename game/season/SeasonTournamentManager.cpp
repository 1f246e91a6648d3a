/*
 * Keeps the ladder's numbers in SeasonState and changes them on a won or lost fight, on a season
 * change and with the daily allowance. A win goes through PreviewWinState, which only computes, so
 * the preview shown to the player and the applied result follow one rule. CheckAndRefreshSeason
 * compares week ids counted from a fixed base and closes the old season before it stores the new
 * id. CanGetFreeMoney, AddDailyFreeMoney and GetFreeMoneyCountText run the date check first, so
 * the count they use belongs to today.
 */
#include "game/season/SeasonTournamentManager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/ConfigManager.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/MainSaveData.h"
#include "game/player/GameClock.h"
#include "game/season/SeasonState.h"
#include "game/tournament/TournamentManager.h"

using engine::Log;

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;

// This manager's part of the game state (game/state/GameState.h), reached through its owner.
using State = SeasonState;

// Asked for at each use and not kept, so the code follows whichever game state is current.
State& S() { return SeasonState::Current(); }

// Turns local date and time fields into one count of seconds, with no time-zone offset in it. Only
// the difference of two such values is meaningful: each local day counts as 86400 seconds, even
// one of 23 or 25 hours.
std::int64_t WallSeconds(const LocalDateTime& t) {
    return GameClock::DaysFromCivil(t.year, t.month, t.day) * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second;
}
}  // namespace

// ---- reads -------------------------------------------------------------------------------------

int SeasonTournamentManager::CurrentSeasonRank() { return S().currentSeasonRank; }
int SeasonTournamentManager::CurrentSeasonStar() { return S().currentSeasonStar; }
int SeasonTournamentManager::CurrentWinStreak() { return S().currentWinStreak; }
int SeasonTournamentManager::CurrentSeasonWins() { return S().currentSeasonWins; }
int SeasonTournamentManager::CurrentSeasonLoses() { return S().currentSeasonLoses; }
int SeasonTournamentManager::HighestSeasonRank() { return S().highestSeasonRank; }
int SeasonTournamentManager::LastSeasonRank() { return S().lastSeasonRank; }
int SeasonTournamentManager::LastSeasonStar() { return S().lastSeasonStar; }
int SeasonTournamentManager::LastSeasonWins() { return S().lastSeasonWins; }
int SeasonTournamentManager::LastSeasonLoses() { return S().lastSeasonLoses; }
int SeasonTournamentManager::LastSeasonHighestRank() { return S().lastSeasonHighestRank; }
int SeasonTournamentManager::DailyFreeMoneyCount() { return S().dailyFreeMoneyCount; }
std::int64_t SeasonTournamentManager::LastFreeMoneyTimestamp() { return S().lastFreeMoneyTimestamp; }
int SeasonTournamentManager::LastLoginSeasonId() { return S().lastLoginSeasonId; }

// ---- tables ------------------------------------------------------------------------------------

const SeasonRankConfigPO* SeasonTournamentManager::GetRankConfig(int rank) {
    // A missing table holder gives the same null as a rank without a row, so callers have to check
    // the pointer.
    const ConfigManager* tables = ConfigManager::single();
    return tables ? tables->SeasonRankConfigDict().find(rank) : nullptr;
}

// ---- save --------------------------------------------------------------------------------------

void SeasonTournamentManager::LoadSave(const SeasonTournamentManagerSaveData& s) {
    // Only the rank is corrected: a stored 0 becomes MINIMUM_RANK. The other fields are taken over
    // as they are.
    S().currentSeasonRank = s.CurrentSeasonRank < MINIMUM_RANK ? MINIMUM_RANK : s.CurrentSeasonRank;
    S().currentSeasonStar = s.CurrentSeasonStar;
    S().currentWinStreak = s.CurrentWinStreak;
    S().currentSeasonWins = s.CurrentSeasonWins;
    S().currentSeasonLoses = s.CurrentSeasonLoses;
    S().highestSeasonRank = s.HighestSeasonRank;
    S().lastSeasonRank = s.LastSeasonRank;
    S().lastSeasonStar = s.LastSeasonStar;
    S().lastSeasonWins = s.LastSeasonWins;
    S().lastSeasonLoses = s.LastSeasonLoses;
    S().lastSeasonHighestRank = s.LastSeasonHighestRank;
    S().lastLoginSeasonId = s.LastLoginSeasonId;
    S().dailyFreeMoneyCount = s.DailyFreeMoneyCount;
    S().lastFreeMoneyTimestamp = s.LastFreeMoneyTimestamp;
    // Has to come after the count and the timestamp are loaded, since it judges that timestamp: a
    // save from an earlier day starts with a count of 0.
    CheckAndResetDailyFreeMoney();
}

SeasonTournamentManagerSaveData SeasonTournamentManager::PrepareSaveData() {
    const State& st = S();
    // The values are matched by position and nearly all are ints, so a swapped pair would compile
    // and mix up the save. Keep this order equal to the record's fields.
    return {st.currentSeasonRank, st.currentSeasonStar, st.currentWinStreak, st.currentSeasonWins,
            st.currentSeasonLoses, st.highestSeasonRank, st.lastSeasonRank, st.lastSeasonStar,
            st.lastSeasonWins, st.lastSeasonLoses, st.lastSeasonHighestRank, st.lastLoginSeasonId,
            st.dailyFreeMoneyCount, st.lastFreeMoneyTimestamp};
}

// ---- matching ----------------------------------------------------------------------------------

OpponentDataObjectPtr SeasonTournamentManager::GetRandomSeasonOpponent() {
    const SeasonRankConfigPO* rank = GetRankConfig(S().currentSeasonRank);
    if (rank == nullptr) {
        Log::Error("找不到当前段位的配置：" + std::to_string(S().currentSeasonRank));
        return nullptr;
    }
    // Range leaves out its upper bound, hence the + 1: a row with MinRank 2 and MaxRank 4 draws 2,
    // 3 or 4.
    int k = engine::Random::Range(rank->MinRank, rank->MaxRank + 1);
    const ConfigManager* tables = ConfigManager::single();
    const std::vector<int>* ids = tables ? tables->SeasonRankOpponentDict().find(k) : nullptr;
    if (ids == nullptr || ids->empty()) {
        Log::Error("找不到rank为" + std::to_string(k) + "的对手");
        return nullptr;
    }
    int id = (*ids)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids->size())))];
    // A separate object for each draw, even when the same id comes up twice; the faces are copied
    // from the tournament's opponent of that id.
    auto opponent = std::make_shared<OpponentDataObject>(id);
    opponent->CopyFacesFrom(TournamentManager::GetOpponentByHash(id));
    return opponent;
}

std::vector<OpponentDataObjectPtr> SeasonTournamentManager::GetCandidateOpponents(int count) {
    std::vector<OpponentDataObjectPtr> candidates;
    // A failed draw is not repeated, so the list can be shorter than `count`, down to empty.
    for (int i = 0; i < count; ++i) {
        if (auto opponent = GetRandomSeasonOpponent()) candidates.push_back(std::move(opponent));
    }
    return candidates;
}

// ---- wins and losses ---------------------------------------------------------------------------

void SeasonTournamentManager::PreviewWinState(int fromRank, int fromStar, int currentWinStreak, int& toRank,
                                              int& toStar) {
    // Set first, so the outputs are valid even without a row: the win then changes neither rank
    // nor stars.
    toRank = fromRank;
    toStar = fromStar;
    const SeasonRankConfigPO* rank = GetRankConfig(fromRank);
    if (rank == nullptr) {
        Log::Error("找不到段位配置：" + std::to_string(fromRank));
        return;
    }
    toStar = fromStar + 1;
    // The streak passed in is the one before this win. With a threshold of 5, a value of 4 makes
    // this the fifth win in a row, which earns a second star.
    if (currentWinStreak == WIN_STREAK_BONUS_THRESHOLD - 1) toStar += 1;
    // A full set of stars still belongs to the same rank; only a star beyond StarMax promotes, and
    // the surplus carries over. With StarMax 5, 5 stars and a win make 6, so the next rank with 1
    // star; with the bonus they make 7, so 2 stars.
    if (toStar > rank->StarMax) {
        toRank = fromRank + 1;
        toStar -= rank->StarMax;
    }
}

void SeasonTournamentManager::AddSeasonWin() {
    ++S().currentSeasonWins;
    int rank = 0;
    int star = 0;
    // Uses the streak before it is changed below, because the bonus depends on the value before
    // the win.
    PreviewWinState(S().currentSeasonRank, S().currentSeasonStar, S().currentWinStreak, rank, star);
    S().currentSeasonRank = rank;
    S().currentSeasonStar = star;
    // The win that earned the bonus restarts the count, so the next bonus takes five more wins: 3
    // becomes 4, but 4 becomes 0.
    S().currentWinStreak = S().currentWinStreak == WIN_STREAK_BONUS_THRESHOLD - 1 ? 0 : S().currentWinStreak + 1;
    S().highestSeasonRank = std::max(S().highestSeasonRank, S().currentSeasonRank);
}

void SeasonTournamentManager::AddSeasonLose() {
    S().currentWinStreak = 0;
    ++S().currentSeasonLoses;
    // At 0 stars this gives -1, which marks a drop to the rank below; from 0 up the loss ends
    // here.
    --S().currentSeasonStar;
    if (S().currentSeasonStar >= 0) return;
    if (S().currentSeasonRank > MINIMUM_RANK) {
        --S().currentSeasonRank;
        const SeasonRankConfigPO* lower = GetRankConfig(S().currentSeasonRank);
        if (lower != nullptr) {
            // One star short of full: with StarMax 5 the player lands on 4 stars, so two wins
            // without a bonus lead back up.
            S().currentSeasonStar = lower->StarMax - 1;
        } else {
            Log::Error("找不到段位配置：" + std::to_string(S().currentSeasonRank));
            S().currentSeasonStar = 0;
        }
    } else {
        // The lowest rank cannot be lost, so the -1 goes back to 0.
        S().currentSeasonStar = 0;
    }
}

// ---- seasons -----------------------------------------------------------------------------------

std::int64_t SeasonTournamentManager::WallSecondsSinceBase(std::int64_t unixSeconds) {
    LocalDateTime base;
    base.year = SEASON_BASE_YEAR;
    base.month = SEASON_BASE_MONTH;
    base.day = SEASON_BASE_DAY;
    base.hour = SEASON_BASE_HOUR;
    return WallSeconds(GameClock::ToLocal(unixSeconds)) - WallSeconds(base);
}

int SeasonTournamentManager::GetSeasonId(std::int64_t unixSeconds) {
    // Days in single precision, as the season has always been counted.
    float days = static_cast<float>(static_cast<double>(WallSecondsSinceBase(unixSeconds)) / kSecondsPerDay);
    // Floor and not a plain cast, so that moments before the base get negative ids: 6.5 days give
    // 0, 7 days give 1 and -1 day gives -1.
    return static_cast<int>(std::floor(days / 7.0f));
}

int SeasonTournamentManager::GetCurrentSeasonId() { return GetSeasonId(GameClock::NowUnix()); }

bool SeasonTournamentManager::CheckAndRefreshSeason() {
    int id = GetCurrentSeasonId();
    // 0 is the value of a fresh state and is taken as "not checked yet", so a new player does not
    // see a season close.
    if (S().lastLoginSeasonId == 0) {
        S().lastLoginSeasonId = id;
        return false;
    }
    // A clock set back over the weekly change gives an earlier id: that season was closed and
    // paid already, so nothing happens until a season after the last one begins.
    if (id <= S().lastLoginSeasonId) return false;
    RefreshSeason();
    S().lastLoginSeasonId = id;
    return true;
}

// Records the ending season before clearing the running one; the other way round the record would
// hold zeros. LastSeasonRank is thus the rank before the drop.
void SeasonTournamentManager::RefreshSeason() {
    S().lastSeasonRank = S().currentSeasonRank;
    S().lastSeasonStar = S().currentSeasonStar;
    S().lastSeasonWins = S().currentSeasonWins;
    S().lastSeasonLoses = S().currentSeasonLoses;
    S().lastSeasonHighestRank = S().highestSeasonRank;
    S().currentSeasonStar = 0;
    S().currentWinStreak = 0;
    S().currentSeasonWins = 0;
    S().currentSeasonLoses = 0;
    // Drops five ranks but stops at the minimum: rank 8 becomes 3, while 6 and 4 both become 1.
    S().currentSeasonRank = S().currentSeasonRank - RANK_DECREASE > MINIMUM_RANK ? S().currentSeasonRank - RANK_DECREASE
                                                                           : MINIMUM_RANK;
}

std::string SeasonTournamentManager::GetSeasonRemainingTime() {
    std::int64_t now = GameClock::NowUnix();
    // A season ends where the next one starts: season 2 ends 21 days after the base.
    std::int64_t nextChange = (static_cast<std::int64_t>(GetSeasonId(now)) * 7 + 7) * kSecondsPerDay;
    std::int64_t remaining = std::max<std::int64_t>(nextChange - WallSecondsSinceBase(now), 0);
    std::int64_t days = remaining / kSecondsPerDay;
    // Each unit is taken from what the larger one leaves over: 90060 seconds give 1 day, 1 hour
    // and 1 minute. Spare seconds are dropped.
    std::int64_t hours = remaining % kSecondsPerDay / 3600;
    std::int64_t minutes = remaining % 3600 / 60;
    return std::to_string(days) + LocalInit::Get("season_fight_day") + std::to_string(hours) +
           LocalInit::Get("season_fight_hour") + std::to_string(minutes) + LocalInit::Get("season_fight_min");
}

// ---- daily free money --------------------------------------------------------------------------

void SeasonTournamentManager::CheckAndResetDailyFreeMoney() {
    std::int64_t now = GameClock::NowUnix();
    std::string today = GameClock::LocalDateText(now);
    // Compares local dates and not elapsed hours: a grant at 23:50 no longer counts at 00:10.
    if (GameClock::LocalDateText(GameClock::FileTimeToUnix(S().lastFreeMoneyTimestamp)) == today) return;
    S().dailyFreeMoneyCount = 0;
    LocalDateTime midnight = GameClock::ToLocal(now);
    midnight.hour = midnight.minute = midnight.second = 0;
    // Today's midnight makes the next check of the day match, so the count is cleared once and not
    // at each call.
    S().lastFreeMoneyTimestamp = GameClock::UnixToFileTime(GameClock::FromLocal(midnight));
}

bool SeasonTournamentManager::CanGetFreeMoney() {
    CheckAndResetDailyFreeMoney();
    return S().dailyFreeMoneyCount < MAX_DAILY_FREE_MONEY_COUNT;
}

void SeasonTournamentManager::AddDailyFreeMoney() {
    // This check both clears an old day's count and holds today's at the maximum. Only the count
    // is kept here; the money itself is not paid.
    if (!CanGetFreeMoney()) return;
    ++S().dailyFreeMoneyCount;
    S().lastFreeMoneyTimestamp = GameClock::NowFileTime();
}

std::string SeasonTournamentManager::GetFreeMoneyCountText() {
    CheckAndResetDailyFreeMoney();
    // Shows what is left, not what was used: after 3 grants it reads 7/10.
    return LocalInit::Get("season_fight_money_amount") + ":<color=#990000>" +
           std::to_string(MAX_DAILY_FREE_MONEY_COUNT - S().dailyFreeMoneyCount) + "</color>/" +
           std::to_string(MAX_DAILY_FREE_MONEY_COUNT);
}

// ---- state -------------------------------------------------------------------------------------

void SeasonTournamentManager::ResetStatics() { S() = State{}; }

// Covers the running season and the free-money count; the last season's record, the login id and
// the timestamp are left out.
void SeasonTournamentManager::DumpState(nlohmann::json& out) const {
    out["CurrentSeasonRank"] = S().currentSeasonRank;
    out["CurrentSeasonStar"] = S().currentSeasonStar;
    out["CurrentWinStreak"] = S().currentWinStreak;
    out["CurrentSeasonWins"] = S().currentSeasonWins;
    out["CurrentSeasonLoses"] = S().currentSeasonLoses;
    out["HighestSeasonRank"] = S().highestSeasonRank;
    out["DailyFreeMoneyCount"] = S().dailyFreeMoneyCount;
}
