/*
 * Holds the numbers of a parsed save record to ranges, changing them in place and noting each
 * change as a line of text. Limits::FromGame collects the upper bounds from the loaded tables and
 * managers, so it belongs after they are loaded; Repair then walks the record once and sends the
 * values through one Repairs object, whose lines it returns. A table limit still at 0 means "not
 * known", and Repair then enforces just the lower bound.
 */
#include "game/persistence/SaveRepair.h"

#include <algorithm>
#include <cstdint>

#include "game/bugs/BugsParams.h"
#include "game/catching/CaptureParams.h"
#include "game/config/ConfigManager.h"
#include "game/tournament/TournamentManager.h"

namespace SaveRepair {
namespace {

// Carries the report through one Repair call. A value already in range adds no line, so an empty
// list means that no value was changed.
class Repairs {
public:
    void Clamp(const std::string& what, int& value, int low, int high) {
        // std::clamp is undefined when low exceeds high, so high is raised to low first; with low
        // 0 and high -1 the result is 0.
        const int fixed = std::clamp(value, low, std::max(low, high));
        if (fixed == value) return;
        lines.push_back(what + " " + std::to_string(value) + " -> " + std::to_string(fixed));
        value = fixed;
    }
    // Passes the value itself as the upper bound, so nothing is cut from above: 7 with low 0 stays
    // 7, while -5 gets the range 0 to 0 and becomes 0.
    void AtLeast(const std::string& what, int& value, int low) {
        Clamp(what, value, low, std::max(value, low));
    }
    // Unlike Clamp, this does not adjust the bounds, so the caller must pass low <= high.
    void Clamp64(const std::string& what, std::int64_t& value, std::int64_t low, std::int64_t high) {
        const std::int64_t fixed = std::clamp(value, low, high);
        if (fixed == value) return;
        lines.push_back(what + " " + std::to_string(value) + " -> " + std::to_string(fixed));
        value = fixed;
    }
    std::vector<std::string> lines;
};

}  // namespace

// Starts from the defaults in Limits and overwrites what the game can supply. Without a
// ConfigManager the table limits keep their defaults, and most of those are 0, "not known".
Limits Limits::FromGame() {
    Limits limits;
    limits.ladderSize = TournamentManager::LadderSize();
    limits.postGameSize = TournamentManager::PostGameSize();
    if (const ConfigManager* tables = ConfigManager::single()) {
        const char* names[4] = {"Boots", "Book", "Glass", "Net"};
        for (int i = 0; i < 4; ++i) {
            // Level L leaves with the L-th price; the last level has none.
            if (const auto& shops = tables->Shops(); const auto* shop = shops.find(names[i]))
                limits.maxEquipment[i] = static_cast<int>((*shop)->LevelUpCosts.size()) + 1;
        }
    }
    if (const ConfigManager* tables = ConfigManager::single()) {
        // Null entries are skipped. An empty table leaves maxBadge at 0, which Repair reads as
        // "not known" and not as "no badge allowed".
        for (const auto& [key, opponent] : tables->OpponentDatas())
            if (opponent) limits.maxBadge = std::max(limits.maxBadge, opponent->RewardBadge);
        for (const SummerPiggyBankData& level : tables->GetSummerPiggyBankDatas())
            limits.maxPiggyBankLevel = std::max(limits.maxPiggyBankLevel, level._level);
    }
    limits.captureSpeedCount = static_cast<int>(CaptureParams::CatchBarSpeeds().size());
    // The highest level cap, or a destination's highest level if one catches bugs above it.
    limits.maxBugLevel = BugsParams::LevelMaxForBadge(1 << 20);
    // Can only raise the cap: with a cap of 30, a map whose LevelMax is 40 lifts it to 40, and one
    // of 12 changes nothing.
    if (const ConfigManager* tables = ConfigManager::single())
        for (const auto& [name, map] : tables->MapsDict()) limits.maxBugLevel = std::max(limits.maxBugLevel, map->LevelMax);
    // Cleared first because the loop takes a maximum; otherwise the default of 30 would win over
    // smaller values from BugsParams.
    limits.maxIV = 0;
    for (EBugRarity rarity : {EBugRarity::Common, EBugRarity::Uncommon, EBugRarity::Rare, EBugRarity::Epic,
                              EBugRarity::Legendary})
        limits.maxIV = std::max(limits.maxIV, BugsParams::GetIVMaxByRarity(rarity));
    return limits;
}

// Edits the save directly, and the returned lines follow the order of the checks below. Zero
// limits must stay behind their > 0 tests, since Clamp would take them as real bounds.
std::vector<std::string> Repair(MainSaveData& save, const Limits& limits) {
    Repairs r;
    PlayerSaveData& p = save.PlayerSaveData;
    const std::string player = "PlayerSaveData.";
    r.AtLeast(player + "Money", p.Money, 0);
    r.AtLeast(player + "Candies", p.Candies, 0);
    r.AtLeast(player + "Honey", p.Honey, 0);
    r.AtLeast(player + "FarmTicket", p.FarmTicket, 0);
    r.AtLeast(player + "LakeTicket", p.LakeTicket, 0);
    r.AtLeast(player + "ForestTicket", p.ForestTicket, 0);
    r.AtLeast(player + "SwampTicket", p.SwampTicket, 0);
    // The list is repaired entry by entry, apart from the four named ticket fields; its length is
    // left alone.
    for (std::size_t i = 0; i < p.Tickets.size(); ++i)
        r.AtLeast(player + "Tickets[" + std::to_string(i) + "]", p.Tickets[i], 0);
    r.AtLeast(player + "DailySouvenirsWatchTimes", p.DailySouvenirsWatchTimes, 0);
    r.Clamp(player + "Day", p.Day, 1, limits.maxDay);
    r.Clamp(player + "Wins", p.Wins, 0, limits.maxCounter);
    r.Clamp(player + "CaptureSession", p.CaptureSession, 0, limits.maxCounter);
    // With maxBadge at 0, a plain Clamp would have the range 0 to 0 and wipe the player's badge,
    // hence the separate branch.
    if (limits.maxBadge > 0) r.Clamp(player + "BadgeLevel", p.BadgeLevel, 0, limits.maxBadge);
    else r.AtLeast(player + "BadgeLevel", p.BadgeLevel, 0);
    r.Clamp(player + "Rank", p.Rank, 0, limits.maxRank);
    if (limits.maxPiggyBankLevel > 0)
        r.Clamp(player + "SummerPiggyBankLevel", p.SummerPiggyBankLevel, 0, limits.maxPiggyBankLevel);
    else r.AtLeast(player + "SummerPiggyBankLevel", p.SummerPiggyBankLevel, 0);
    // A negative time becomes 0 here, so a format 1 save must go through SaveMigration::Migrate
    // first: there -1 turns into 4294967295, which is exactly the upper bound and is kept.
    r.Clamp64(player + "SummerPiggyBankTime", p.SummerPiggyBankTime, 0, std::int64_t{UINT32_MAX});
    r.Clamp(player + "HasGetDailySouvenirs", p.HasGetDailySouvenirs, 0, 3);
    {
        int& speed = save.SettingsSaveData.CaptureSpeedIndex;
        // The limit is a count and the field an index: with 3 speeds, an index of 7 becomes 2.
        if (limits.captureSpeedCount > 0)
            r.Clamp("SettingsSaveData.CaptureSpeedIndex", speed, 0, limits.captureSpeedCount - 1);
        else r.AtLeast("SettingsSaveData.CaptureSpeedIndex", speed, 0);
    }
    // These pointers, the names below and limits.maxEquipment share one index, in the order Boots,
    // Book, Glass, Net that FromGame also uses. Change them together, or an item is held to
    // another one's limit.
    int* equipment[4] = {&p.BootsLevel, &p.BookLevel, &p.GlassLevel, &p.NetLevel};
    const char* equipmentNames[4] = {"BootsLevel", "BookLevel", "GlassLevel", "NetLevel"};
    for (int i = 0; i < 4; ++i) {
        if (limits.maxEquipment[i] > 0) r.Clamp(player + equipmentNames[i], *equipment[i], 1, limits.maxEquipment[i]);
        else r.AtLeast(player + equipmentNames[i], *equipment[i], 1);
    }

    TournamentManagerSaveData& t = save.TournamentManagerSaveData;
    const std::string tournament = "TournamentManagerSaveData.";
    // An unknown size of 0 would give an upper bound of -1, which Clamp lifts to 0, sending the
    // player back to the first opponent; the else branch avoids that.
    if (limits.ladderSize > 0) r.Clamp(tournament + "CurrentOpponentIndex", t.CurrentOpponentIndex, 0, limits.ladderSize - 1);
    else r.AtLeast(tournament + "CurrentOpponentIndex", t.CurrentOpponentIndex, 0);
    if (limits.postGameSize > 0)
        r.Clamp(tournament + "PostGameOpponentIndex", t.PostGameOpponentIndex, 0, limits.postGameSize - 1);
    else r.AtLeast(tournament + "PostGameOpponentIndex", t.PostGameOpponentIndex, 0);

    auto& bugs = save.CollectionManagerSaveData.Bugs;
    for (std::size_t i = 0; i < bugs.size(); ++i) {
        // A reference, so that the repairs reach the record and not a copy. A bug with bad values
        // is corrected, never removed.
        BugSaveData& bug = bugs[i];
        const std::string where = "CollectionManagerSaveData.Bugs[" + std::to_string(i) + "].";
        r.Clamp(where + "Level", bug.Level, 1, limits.maxBugLevel);
        r.Clamp(where + "IVs.Strength", bug.IVs.Strength, 0, limits.maxIV);
        r.Clamp(where + "IVs.Defense", bug.IVs.Defense, 0, limits.maxIV);
        r.Clamp(where + "IVs.Energy", bug.IVs.Energy, 0, limits.maxIV);
        r.Clamp(where + "ShinyLevel", bug.ShinyLevel, 0, limits.maxShinyLevel);
    }

    SeasonTournamentManagerSaveData& season = save.SeasonTournamentManagerSaveData;
    const std::string seasonName = "SeasonTournamentManagerSaveData.";
    // Pairs each name with a pointer to its field, so one loop can repair the counters in place
    // and name them in the report.
    const std::pair<const char*, int*> seasonCounters[] = {
        {"CurrentSeasonRank", &season.CurrentSeasonRank},   {"CurrentSeasonStar", &season.CurrentSeasonStar},
        {"CurrentWinStreak", &season.CurrentWinStreak},     {"CurrentSeasonWins", &season.CurrentSeasonWins},
        {"CurrentSeasonLoses", &season.CurrentSeasonLoses}, {"HighestSeasonRank", &season.HighestSeasonRank},
        {"LastSeasonRank", &season.LastSeasonRank},         {"LastSeasonStar", &season.LastSeasonStar},
        {"LastSeasonWins", &season.LastSeasonWins},         {"LastSeasonLoses", &season.LastSeasonLoses},
        {"LastSeasonHighestRank", &season.LastSeasonHighestRank}};
    for (const auto& [name, value] : seasonCounters) r.Clamp(seasonName + name, *value, 0, limits.maxCounter);
    r.Clamp(seasonName + "LastLoginSeasonId", season.LastLoginSeasonId, 0, limits.maxCounter);
    r.Clamp(seasonName + "DailyFreeMoneyCount", season.DailyFreeMoneyCount, 0, limits.maxCounter);
    return r.lines;
}

}  // namespace SaveRepair
