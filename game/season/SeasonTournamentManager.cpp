#include "game/season/SeasonTournamentManager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/ConfigManager.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/SaveManager.h"
#include "game/player/GameClock.h"
#include "game/tournament/TournamentManager.h"

using engine::Log;

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;

const engine::ResetHandler kReset([] { SeasonTournamentManager::ResetStatics(); });

std::int64_t WallSeconds(const LocalDateTime& t) {
    return GameClock::DaysFromCivil(t.year, t.month, t.day) * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second;
}
}  // namespace

// ---- tables ------------------------------------------------------------------------------------

const SeasonRankConfigPO* SeasonTournamentManager::GetRankConfig(int rank) {
    const ConfigManager* tables = ConfigManager::single();
    return tables ? tables->SeasonRankConfigDict().find(rank) : nullptr;
}

// ---- save --------------------------------------------------------------------------------------

void SeasonTournamentManager::LoadSave() {
    const SeasonTournamentManagerSaveData& s = SaveManager::CurrentSaveData().SeasonTournamentManagerSaveData;
    _currentSeasonRank = s.CurrentSeasonRank < MINIMUM_RANK ? MINIMUM_RANK : s.CurrentSeasonRank;
    _currentSeasonStar = s.CurrentSeasonStar;
    _currentWinStreak = s.CurrentWinStreak;
    _currentSeasonWins = s.CurrentSeasonWins;
    _currentSeasonLoses = s.CurrentSeasonLoses;
    _highestSeasonRank = s.HighestSeasonRank;
    _lastSeasonRank = s.LastSeasonRank;
    _lastSeasonStar = s.LastSeasonStar;
    _lastSeasonWins = s.LastSeasonWins;
    _lastSeasonLoses = s.LastSeasonLoses;
    _lastSeasonHighestRank = s.LastSeasonHighestRank;
    _lastLoginSeasonId = s.LastLoginSeasonId;
    _dailyFreeMoneyCount = s.DailyFreeMoneyCount;
    _lastFreeMoneyTimestamp = s.LastFreeMoneyTimestamp;
    CheckAndResetDailyFreeMoney();
}

SeasonTournamentManagerSaveData SeasonTournamentManager::PrepareSaveData() {
    return {_currentSeasonRank, _currentSeasonStar, _currentWinStreak, _currentSeasonWins, _currentSeasonLoses,
            _highestSeasonRank, _lastSeasonRank, _lastSeasonStar, _lastSeasonWins, _lastSeasonLoses,
            _lastSeasonHighestRank, _lastLoginSeasonId, _dailyFreeMoneyCount, _lastFreeMoneyTimestamp};
}

// ---- matching ----------------------------------------------------------------------------------

OpponentDataObjectPtr SeasonTournamentManager::GetRandomSeasonOpponent() {
    const SeasonRankConfigPO* rank = GetRankConfig(_currentSeasonRank);
    if (rank == nullptr) {
        Log::Error("找不到当前段位的配置：" + std::to_string(_currentSeasonRank));
        return nullptr;
    }
    int k = engine::Random::Range(rank->MinRank, rank->MaxRank + 1);
    const ConfigManager* tables = ConfigManager::single();
    const std::vector<int>* ids = tables ? tables->SeasonRankOpponentDict().find(k) : nullptr;
    if (ids == nullptr || ids->empty()) {
        Log::Error("找不到rank为" + std::to_string(k) + "的对手");
        return nullptr;
    }
    int id = (*ids)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids->size())))];
    auto opponent = std::make_shared<OpponentDataObject>(id);
    opponent->CopyFacesFrom(TournamentManager::GetOpponentByHash(id));
    return opponent;
}

std::vector<OpponentDataObjectPtr> SeasonTournamentManager::GetCandidateOpponents(int count) {
    std::vector<OpponentDataObjectPtr> candidates;
    for (int i = 0; i < count; ++i) {
        if (auto opponent = GetRandomSeasonOpponent()) candidates.push_back(std::move(opponent));
    }
    return candidates;
}

// ---- wins and losses ---------------------------------------------------------------------------

void SeasonTournamentManager::PreviewWinState(int fromRank, int fromStar, int currentWinStreak, int& toRank,
                                              int& toStar) {
    toRank = fromRank;
    toStar = fromStar;
    const SeasonRankConfigPO* rank = GetRankConfig(fromRank);
    if (rank == nullptr) {
        Log::Error("找不到段位配置：" + std::to_string(fromRank));
        return;
    }
    toStar = fromStar + 1;
    if (currentWinStreak == WIN_STREAK_BONUS_THRESHOLD - 1) toStar += 1;
    if (toStar > rank->StarMax) {
        toRank = fromRank + 1;
        toStar -= rank->StarMax;
    }
}

void SeasonTournamentManager::AddSeasonWin() {
    ++_currentSeasonWins;
    int rank = 0;
    int star = 0;
    PreviewWinState(_currentSeasonRank, _currentSeasonStar, _currentWinStreak, rank, star);
    _currentSeasonRank = rank;
    _currentSeasonStar = star;
    _currentWinStreak = _currentWinStreak == WIN_STREAK_BONUS_THRESHOLD - 1 ? 0 : _currentWinStreak + 1;
    _highestSeasonRank = std::max(_highestSeasonRank, _currentSeasonRank);
}

void SeasonTournamentManager::AddSeasonLose() {
    _currentWinStreak = 0;
    ++_currentSeasonLoses;
    --_currentSeasonStar;
    if (_currentSeasonStar >= 0) return;
    if (_currentSeasonRank > MINIMUM_RANK) {
        --_currentSeasonRank;
        const SeasonRankConfigPO* lower = GetRankConfig(_currentSeasonRank);
        if (lower != nullptr) {
            _currentSeasonStar = lower->StarMax - 1;
        } else {
            Log::Error("找不到段位配置：" + std::to_string(_currentSeasonRank));
            _currentSeasonStar = 0;
        }
    } else {
        _currentSeasonStar = 0;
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
    return static_cast<int>(std::floor(days / 7.0f));
}

int SeasonTournamentManager::GetCurrentSeasonId() { return GetSeasonId(GameClock::NowUnix()); }

bool SeasonTournamentManager::CheckAndRefreshSeason() {
    int id = GetCurrentSeasonId();
    if (_lastLoginSeasonId == 0) {
        _lastLoginSeasonId = id;
        return false;
    }
    if (_lastLoginSeasonId == id) return false;
    RefreshSeason();
    _lastLoginSeasonId = id;
    return true;
}

void SeasonTournamentManager::RefreshSeason() {
    _lastSeasonRank = _currentSeasonRank;
    _lastSeasonStar = _currentSeasonStar;
    _lastSeasonWins = _currentSeasonWins;
    _lastSeasonLoses = _currentSeasonLoses;
    _lastSeasonHighestRank = _highestSeasonRank;
    _currentSeasonStar = 0;
    _currentWinStreak = 0;
    _currentSeasonWins = 0;
    _currentSeasonLoses = 0;
    _currentSeasonRank = _currentSeasonRank - RANK_DECREASE > MINIMUM_RANK ? _currentSeasonRank - RANK_DECREASE
                                                                           : MINIMUM_RANK;
}

std::string SeasonTournamentManager::GetSeasonRemainingTime() {
    std::int64_t now = GameClock::NowUnix();
    std::int64_t nextChange = (static_cast<std::int64_t>(GetSeasonId(now)) * 7 + 7) * kSecondsPerDay;
    std::int64_t remaining = std::max<std::int64_t>(nextChange - WallSecondsSinceBase(now), 0);
    std::int64_t days = remaining / kSecondsPerDay;
    std::int64_t hours = remaining % kSecondsPerDay / 3600;
    std::int64_t minutes = remaining % 3600 / 60;
    return std::to_string(days) + LocalInit::Get("season_fight_day") + std::to_string(hours) +
           LocalInit::Get("season_fight_hour") + std::to_string(minutes) + LocalInit::Get("season_fight_min");
}

// ---- daily free money --------------------------------------------------------------------------

void SeasonTournamentManager::CheckAndResetDailyFreeMoney() {
    std::int64_t now = GameClock::NowUnix();
    std::string today = GameClock::LocalDateText(now);
    if (GameClock::LocalDateText(GameClock::FileTimeToUnix(_lastFreeMoneyTimestamp)) == today) return;
    _dailyFreeMoneyCount = 0;
    LocalDateTime midnight = GameClock::ToLocal(now);
    midnight.hour = midnight.minute = midnight.second = 0;
    _lastFreeMoneyTimestamp = GameClock::UnixToFileTime(GameClock::FromLocal(midnight));
}

bool SeasonTournamentManager::CanGetFreeMoney() {
    CheckAndResetDailyFreeMoney();
    return _dailyFreeMoneyCount < MAX_DAILY_FREE_MONEY_COUNT;
}

void SeasonTournamentManager::AddDailyFreeMoney() {
    if (!CanGetFreeMoney()) return;
    ++_dailyFreeMoneyCount;
    _lastFreeMoneyTimestamp = GameClock::NowFileTime();
}

std::string SeasonTournamentManager::GetFreeMoneyCountText() {
    CheckAndResetDailyFreeMoney();
    return LocalInit::Get("season_fight_money_amount") + ":<color=#990000>" +
           std::to_string(MAX_DAILY_FREE_MONEY_COUNT - _dailyFreeMoneyCount) + "</color>/" +
           std::to_string(MAX_DAILY_FREE_MONEY_COUNT);
}

// ---- state -------------------------------------------------------------------------------------

void SeasonTournamentManager::ResetStatics() {
    _currentSeasonRank = 1;
    _currentSeasonStar = _currentWinStreak = _currentSeasonWins = _currentSeasonLoses = 0;
    _highestSeasonRank = 0;
    _lastSeasonRank = _lastSeasonStar = _lastSeasonWins = _lastSeasonLoses = _lastSeasonHighestRank = 0;
    _lastLoginSeasonId = 0;
    _dailyFreeMoneyCount = 0;
    _lastFreeMoneyTimestamp = 0;
}

void SeasonTournamentManager::DumpState(nlohmann::json& out) const {
    out["CurrentSeasonRank"] = _currentSeasonRank;
    out["CurrentSeasonStar"] = _currentSeasonStar;
    out["CurrentWinStreak"] = _currentWinStreak;
    out["CurrentSeasonWins"] = _currentSeasonWins;
    out["CurrentSeasonLoses"] = _currentSeasonLoses;
    out["HighestSeasonRank"] = _highestSeasonRank;
    out["DailyFreeMoneyCount"] = _dailyFreeMoneyCount;
}
