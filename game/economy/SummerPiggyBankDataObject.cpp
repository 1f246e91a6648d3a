/*
 * Keeps one shared copy of the level table and computes the bank's contents from an entry, a start
 * time and the current time. The table is fetched on first use; CurrentEntry picks the row for a
 * level, and the static functions work on that row alone. No coin count is stored: moving the
 * start time is what empties the bank.
 */
#include "game/economy/SummerPiggyBankDataObject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/config/ConfigManager.h"
#include "game/player/PlayerData.h"

namespace {

// Whole seconds since the bank started filling; a start in the future counts as now.
std::int64_t Elapsed(std::int64_t startUnix, std::int64_t nowUnix) { return std::max<std::int64_t>(0, nowUnix - startUnix); }

// Built on first call, so it exists whenever another static needs it. The reset handler assigns
// over it, which keeps references from Shared() valid.
SummerPiggyBankDataObject& SharedState() {
    static SummerPiggyBankDataObject shared;
    return shared;
}
const engine::ResetHandler kReset([] { SharedState() = SummerPiggyBankDataObject{}; });

}  // namespace

SummerPiggyBankDataObject& SummerPiggyBankDataObject::Shared() { return SharedState(); }

const std::vector<SummerPiggyBankData>& SummerPiggyBankDataObject::SummerPiggyBankDatas() const {
    // Without a ConfigManager the flag stays false, so an early call returns an empty table and a
    // later one tries again.
    if (!_loaded) {
        if (const ConfigManager* tables = ConfigManager::single()) {
            _datas = tables->GetSummerPiggyBankDatas();
            _loaded = true;
        }
    }
    return _datas;
}

void SummerPiggyBankDataObject::SetSummerPiggyBankDatas(std::vector<SummerPiggyBankData> datas) {
    nlohmann::json j = nlohmann::json::array();
    for (const auto& d : datas)
        j.push_back({{"_level", d._level}, {"_coin_Rate", d._coin_Rate}, {"_up_Cost", d._up_Cost}, {"_coin_Max", d._coin_Max}});
    engine::Log::Error("非法设置数据 SummerPiggyBankData：" + j.dump());
    _datas = std::move(datas);
    _loaded = true;
}

// Counts on rows in ascending level order. With levels 1, 2 and 4, level 3 gets the row of 4, and
// so does level 9.
SummerPiggyBankData SummerPiggyBankDataObject::CurrentEntry(int level) const {
    const auto& datas = SummerPiggyBankDatas();
    if (datas.empty()) return {};
    for (const SummerPiggyBankData& d : datas)
        if (d._level >= level) return d;
    return datas.back();
}

int SummerPiggyBankDataObject::HighestLevel() const {
    const auto& datas = SummerPiggyBankDatas();
    return datas.empty() ? 0 : datas.back()._level;
}

std::int64_t SummerPiggyBankDataObject::PlayerStartUnix() { return StartUnix(PlayerData::SummerPiggyBankTime()); }

// Part minutes earn nothing, and the minutes to full are rounded up. With rate 7 and capacity 100
// that is 15 minutes: 14 minutes give 98, 15 give 100.
int SummerPiggyBankDataObject::Coins(const SummerPiggyBankData& entry, std::int64_t startUnix, std::int64_t nowUnix) {
    if (entry._coin_Rate <= 0 || entry._coin_Max <= 0) return 0;
    const std::int64_t minutes = Elapsed(startUnix, nowUnix) / 60;
    // Past the capacity's minutes the product could only overflow; the bank is full anyway.
    const std::int64_t minutesToFull = (entry._coin_Max + entry._coin_Rate - 1) / entry._coin_Rate;
    if (minutes >= minutesToFull) return entry._coin_Max;
    return static_cast<int>(std::min<std::int64_t>(entry._coin_Max, minutes * entry._coin_Rate));
}

// The checks on rate and capacity matter: with a capacity of 0, Coins gives 0 and the comparison
// alone would call the bank full.
bool SummerPiggyBankDataObject::IsFull(const SummerPiggyBankData& entry, std::int64_t startUnix, std::int64_t nowUnix) {
    return entry._coin_Rate > 0 && entry._coin_Max > 0 && Coins(entry, startUnix, nowUnix) >= entry._coin_Max;
}

std::string SummerPiggyBankDataObject::CountdownText(const SummerPiggyBankData& entry, std::int64_t startUnix,
                                                     std::int64_t nowUnix) {
    if (entry._coin_Rate <= 0 || entry._coin_Max <= 0 || IsFull(entry, startUnix, nowUnix)) return {};
    const float elapsed = static_cast<float>(Elapsed(startUnix, nowUnix));
    // Counts in seconds, not whole minutes. Capacity 100 at rate 7 takes about 857 seconds; after
    // 300 the text is 00:09:17. The lower bound of 0 holds it at 00:00:00 until the last whole
    // minute is counted.
    const float remaining = std::max(0.0f, static_cast<float>(entry._coin_Max) / static_cast<float>(entry._coin_Rate) * 60.0f - elapsed);
    const long long h = static_cast<long long>(std::floor(remaining / 3600.0f));
    const long long m = static_cast<long long>(std::floor(std::fmod(remaining, 3600.0f) / 60.0f));
    const long long s = static_cast<long long>(std::floor(std::fmod(remaining, 60.0f)));
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", h, m, s);
    return buffer;
}
