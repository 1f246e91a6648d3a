#pragma once
// The reward panels of the mini-game hosts: the side-bar reward (TTSidebarPanel, five forest
// tickets once) and the BiliBili side-bar and shortcut rewards (money once a day). The hosts'
// answers (opened from the side bar, shortcut added) never arrive in this build, so the panels are
// placed only where a host has them; on the desktop the development switch
// BUGSUMMER_PLATFORM_PANELS=on places them and answers yes, to try them out.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TTSidebarPanel : public engine::Component {
public:
    static constexpr int REWARD_TICKETS = 5;
    engine::Ref<engine::Image> _rewardIcon;
    engine::Ref<engine::Text> _rewardCount;
    bool navigateCompleted = false;  // the host's answer
    // Called once the tickets are granted and saved; the map scene hides the HUD's gift button.
    std::function<void()> onRewardTaken;

    void Open();
    void Refresh();
    void OnCloseButtonClicked();
    void OnGetRewardClick();
    bool IsOpen() const { return gameObject().activeSelf(); }

    static TTSidebarPanel* Build(engine::Transform& parent);
};

// The BiliBili side bar (isShortcut false) and home-screen shortcut (true) rewards.
class BiliBiliRewardPanel : public engine::Component {
public:
    bool isShortcut = false;
    bool canGetReward = false;     // the host's answers
    bool canOpenTTSideBar = false;
    engine::Ref<engine::GameObject> _content, _claimButton, _openButton, _giftButton, _claimedMarker;

    void Show();
    void Refresh();
    void ClaimReward();
    void Close();
    bool IsClaimedToday() const;

    static BiliBiliRewardPanel* Build(engine::Transform& parent, bool isShortcut);
    const char* TypeName() const override { return isShortcut ? "BiliBiliAddShortCut" : "BiliBiliSiderBar"; }
};

namespace PlatformRewardPanels {
// Whether this run places the host reward panels (the development switch on the desktop).
bool ShownOnThisHost();
}
