#pragma once
// Side-bar and shortcut reward bookkeeping of the mini-game hosts.
#include <string>

#include "game/persistence/SaveField.h"

struct PlatformRewardSaveData {
    std::string SidebarClaimedDate;  // short date text of the last claim
    bool SidebarIsFirstClaimed = false;
    std::string ShortcutClaimedDate;
    bool ShortcutIsFirstClaimed = false;

    static constexpr auto Fields() {
        using P = PlatformRewardSaveData;
        return std::tuple{Field("SidebarClaimedDate", &P::SidebarClaimedDate),
                          Field("SidebarIsFirstClaimed", &P::SidebarIsFirstClaimed),
                          Field("ShortcutClaimedDate", &P::ShortcutClaimedDate),
                          Field("ShortcutIsFirstClaimed", &P::ShortcutIsFirstClaimed)};
    }
    friend bool operator==(const PlatformRewardSaveData&, const PlatformRewardSaveData&) = default;
};
