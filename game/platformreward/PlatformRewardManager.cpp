/*
 * Keeps two independent daily rewards, each as the date text of its last claim and a flag for the
 * larger first payment. Both public claim methods pass their own pair of fields to the shared
 * Claim, which checks the day, pays, updates the pair and asks for a save. PrepareSaveData and
 * LoadSave carry the same four values to and from the save record.
 */
#include "game/platformreward/PlatformRewardManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveManager.h"
#include "game/player/GameClock.h"
#include "game/player/PlayerData.h"

PlatformRewardSaveData PlatformRewardManager::PrepareSaveData() const {
    // Filled by position: the order must match the struct's fields, since swapping the two dates
    // or the two flags would still compile.
    return {_sidebarClaimedDate, _sidebarIsFirstClaimed, _shortcutClaimedDate, _shortcutIsFirstClaimed};
}

void PlatformRewardManager::LoadSave() {
    const PlatformRewardSaveData& saved = SaveManager::CurrentSaveData().platformRewardSaveData;
    _sidebarClaimedDate = saved.SidebarClaimedDate;
    _sidebarIsFirstClaimed = saved.SidebarIsFirstClaimed;
    _shortcutClaimedDate = saved.ShortcutClaimedDate;
    _shortcutIsFirstClaimed = saved.ShortcutIsFirstClaimed;
}

std::string PlatformRewardManager::TodayShortDate() {
    LocalDateTime today = GameClock::ToLocal(GameClock::NowUnix());
    // Month and day are not padded, so March 5 ends in "3/5", not "03/05". Claims are compared as
    // text, so another format would make a claim saved earlier today look unclaimed.
    return std::to_string(today.year) + "/" + std::to_string(today.month) + "/" + std::to_string(today.day);
}

// The references are the manager's own fields, so the assignments below change the stored state
// directly.
bool PlatformRewardManager::Claim(std::string& claimedDate, bool& isFirstClaimed, const char* logLine) {
    // One claim per calendar day: a second press the same day (a double click, a stale button)
    // must not pay twice.
    if (IsClaimedToday(claimedDate)) return false;
    // Must come before the flag is set: with the flag still false the first claim pays 50, and
    // later days pay 10. Setting it first would pay 10 at once.
    PlayerData::ChangeMoney(RewardAmount(isFirstClaimed), false);
    engine::Log::Info(logLine);
    isFirstClaimed = true;
    claimedDate = TodayShortDate();
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
    return true;
}

bool PlatformRewardManager::ClaimSidebarReward() {
    return Claim(_sidebarClaimedDate, _sidebarIsFirstClaimed, "================成功领取sidebar奖励");
}

bool PlatformRewardManager::ClaimShortcutReward() {
    return Claim(_shortcutClaimedDate, _shortcutIsFirstClaimed, "================成功领取shortcut奖励");
}

void PlatformRewardManager::DumpState(nlohmann::json& out) const {
    out["SidebarClaimedDate"] = _sidebarClaimedDate;
    out["SidebarIsFirstClaimed"] = _sidebarIsFirstClaimed;
    out["ShortcutClaimedDate"] = _shortcutClaimedDate;
    out["ShortcutIsFirstClaimed"] = _shortcutIsFirstClaimed;
}
