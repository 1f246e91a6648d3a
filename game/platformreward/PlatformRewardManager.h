#pragma once
// Bookkeeping of the mini-game hosts' side-bar and shortcut rewards: the day of the last claim
// and whether the first (larger) reward has been taken. The claim rule lives here too, so both
// reward panels share it: one claim per calendar day, 50 money the first time, 10 after.
#include <string>

#include "game/tools/Singleton.h"

struct PlatformRewardSaveData;  // the save record: game/persistence/PlatformRewardSaveData.h

class PlatformRewardManager : public TarrowmillGame::Tools::Singleton<PlatformRewardManager> {
public:
    static constexpr int firstReward = 50;
    static constexpr int secondReward = 10;

    const std::string& SidebarClaimedDate() const { return _sidebarClaimedDate; }
    void SetSidebarClaimedDate(std::string date) { _sidebarClaimedDate = std::move(date); }
    bool SidebarIsFirstClaimed() const { return _sidebarIsFirstClaimed; }
    void SetSidebarIsFirstClaimed(bool claimed) { _sidebarIsFirstClaimed = claimed; }
    const std::string& ShortcutClaimedDate() const { return _shortcutClaimedDate; }
    void SetShortcutClaimedDate(std::string date) { _shortcutClaimedDate = std::move(date); }
    bool ShortcutIsFirstClaimed() const { return _shortcutIsFirstClaimed; }
    void SetShortcutIsFirstClaimed(bool claimed) { _shortcutIsFirstClaimed = claimed; }

    PlatformRewardSaveData PrepareSaveData() const;
    void LoadSave();

    // Today's local date as a short date text ("yyyy/M/d"), the form the claim dates are kept in.
    static std::string TodayShortDate();
    // Whether a claim made on `claimedDate` (short date text) was made today.
    static bool IsClaimedToday(const std::string& claimedDate) {
        return !claimedDate.empty() && claimedDate == TodayShortDate();
    }
    // The money of the next claim: the first claim pays more.
    static int RewardAmount(bool isFirstClaimed) { return isFirstClaimed ? secondReward : firstReward; }

    // One claim of the side-bar or shortcut reward: pays, marks the first claim, dates the claim
    // today and saves. False (nothing paid) when already claimed today.
    bool ClaimSidebarReward();
    bool ClaimShortcutReward();

    void DumpState(nlohmann::json& out) const override;

private:
    static bool Claim(std::string& claimedDate, bool& isFirstClaimed, const char* logLine);

    std::string _sidebarClaimedDate;
    bool _sidebarIsFirstClaimed = false;
    std::string _shortcutClaimedDate;
    bool _shortcutIsFirstClaimed = false;
};
