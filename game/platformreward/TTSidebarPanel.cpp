/*
 * Builds and runs two kinds of reward dialog. TTSidebarPanel pays forest tickets once, guarded by
 * a flag in the player data. BiliBiliRewardPanel pays money once per day and leaves the payment
 * and the date rule to PlatformRewardManager, with isShortcut choosing which of the two claims it
 * serves. Both take their starting permissions from the same environment setting when they are
 * built, and their claim handlers check those permissions again before paying.
 */
#include "game/platformreward/TTSidebarPanel.h"

#include <cstdlib>
#include <string>

#include "game/config/ConfigManager.h"
#include "game/persistence/SaveManager.h"
#include "game/platformreward/PlatformRewardManager.h"
#include "game/player/PlayerData.h"
#include "game/tutorial/TipsManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/UIParams.h"

namespace PlatformRewardPanels {
bool ShownOnThisHost() {
    const char* value = std::getenv("BUGSUMMER_PLATFORM_PANELS");
    // The null test comes first because a std::string cannot be made from null. Only the exact
    // text "on" counts: unset, "ON" and "1" all give false.
    return value && std::string(value) == "on";
}
}  // namespace PlatformRewardPanels

void TTSidebarPanel::Open() {
    gameObject().SetActive(true);
    Refresh();
}

void TTSidebarPanel::Refresh() {
    if (_rewardIcon) _rewardIcon->sprite = UIParams::IconForestTicket();
    // The shown count is a literal, separate from the REWARD_TICKETS that OnGetRewardClick pays,
    // so a change to one needs a look at the other.
    if (_rewardCount) _rewardCount->SetText("1");
}

void TTSidebarPanel::OnCloseButtonClicked() { gameObject().SetActive(false); }

void TTSidebarPanel::OnGetRewardClick() {
    if (!navigateCompleted) return;
    // Unlike the daily rewards, this flag holds no date, so the reward does not come back the next
    // day. A repeated press only shows a tip, using the raw key "tips1" when the tables are not
    // there.
    if (PlayerData::HasGetTTSideReward()) {
        const ConfigManager* tables = ConfigManager::single();
        TipsManager::ShowTips(tables ? tables->GetLanguageDesc("tips1") : std::string("tips1"));
        return;
    }
    // Set before the tickets are paid and the callback runs, so a claim started from either of
    // them stops at the check above.
    PlayerData::SetHasGetTTSideReward(true);
    PlayerData::ChangeTicket(REWARD_TICKETS, ETicket::ForestTicket);
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
    if (onRewardTaken) onRewardTaken();
}

TTSidebarPanel* TTSidebarPanel::Build(engine::Transform& parent) {
    UIKit::Dialog d = UIKit::MakeDialog("TTSidebarPanel", parent, {900, 560}, "ui_reward");
    // The component sits on the dialog's root, so Open and OnCloseButtonClicked switch the whole
    // dialog.
    auto* panel = d.root->AddComponent<TTSidebarPanel>();
    panel->navigateCompleted = PlatformRewardPanels::ShownOnThisHost();
    engine::Transform& body = *d.body;
    UIKit::LocalLabel("Info", body, {0, 120}, {800, 80}, "ui_sidebar_reward", UIStyle::FontBody);
    panel->_rewardIcon = UIKit::Picture("Icon", body, {-40, -20}, {120, 120}, UIParams::IconForestTicket());
    panel->_rewardCount = UIKit::Label("Count", body, {70, -20}, {100, 60}, "1", UIStyle::FontSubheading);
    engine::Ref<TTSidebarPanel> self(panel);
    UIKit::Button("ButtonClaim", body, {0, -180}, {300, 90}, "ui_claim", [self] {
        if (self) self->OnGetRewardClick();
    });
    UIKit::Button("ButtonClose", body, {340, 220}, {150, 64}, "ui_close", [self] {
        if (self) self->OnCloseButtonClicked();
    }, UIKit::ButtonKind::Plain);
    return panel;
}

bool BiliBiliRewardPanel::IsClaimedToday() const {
    return PlatformRewardManager::Read(
        [this](const auto& m) {
            // The class name is needed here: a plain IsClaimedToday would find this panel's own
            // method, not the manager's date test.
            return PlatformRewardManager::IsClaimedToday(isShortcut ? m.ShortcutClaimedDate() : m.SidebarClaimedDate());
        },
        false);
}

void BiliBiliRewardPanel::Show() {
    if (_content) _content->SetActive(true);
    Refresh();
}

void BiliBiliRewardPanel::Close() {
    if (_content) _content->SetActive(false);
}

// The claim button, the open button and the claimed marker share one place, and these conditions
// let at most one of them show. With canGetReward true on a shortcut panel, an unclaimed day shows
// the claim button and a claimed day shows the marker. A side-bar panel also needs
// canOpenTTSideBar, and without it an unclaimed day with canGetReward true shows none of the
// three.
void BiliBiliRewardPanel::Refresh() {
    const bool claimed = IsClaimedToday();
    const bool canClaim = !claimed && canGetReward && (isShortcut || canOpenTTSideBar);
    if (_claimButton) _claimButton->SetActive(canClaim);
    if (_openButton) _openButton->SetActive(!canGetReward && !claimed);
    if (_giftButton) _giftButton->SetActive(isShortcut || canOpenTTSideBar);
    if (_claimedMarker) _claimedMarker->SetActive(claimed);
}

void BiliBiliRewardPanel::ClaimReward() {
    // The claim button is the only way here; the host's answers still decide.
    if (!canGetReward || (!isShortcut && !canOpenTTSideBar)) return;
    PlatformRewardManager* m = PlatformRewardManager::Instance();
    // The manager checks the date again and returns false if today's claim is already made; the
    // panel then stays open and unchanged.
    if (m && (isShortcut ? m->ClaimShortcutReward() : m->ClaimSidebarReward())) {
        Refresh();
        Close();
    }
}

BiliBiliRewardPanel* BiliBiliRewardPanel::Build(engine::Transform& parent, bool isShortcut) {
    // The component sits on this outer box and the dialog hangs below it as _content, so Close
    // hides the dialog without switching off the panel's own object.
    engine::GameObject* root = UIKit::Box(isShortcut ? "BiliBiliAddShortCut" : "BiliBiliSiderBar", parent, {0, 0}, {0, 0});
    auto* panel = root->AddComponent<BiliBiliRewardPanel>();
    panel->isShortcut = isShortcut;
    panel->canGetReward = panel->canOpenTTSideBar = PlatformRewardPanels::ShownOnThisHost();
    UIKit::Dialog d = UIKit::MakeDialog("Content", root->transform(), {900, 560}, "ui_reward");
    panel->_content = d.root;
    engine::Transform& body = *d.body;
    engine::Ref<BiliBiliRewardPanel> self(panel);
    // Turns a method of the panel into a button callback that does nothing once the panel is gone.
    // The inner lambda copies self and fn because it outlives this call.
    const auto call = [self](void (BiliBiliRewardPanel::*fn)()) {
        return [self, fn] {
            if (self) (self.Get()->*fn)();
        };
    };
    UIKit::LocalLabel("Info", body, {0, 120}, {800, 80}, isShortcut ? "ui_shortcut_reward" : "ui_sidebar_reward",
                      UIStyle::FontBody);
    UIKit::Picture("Icon", body, {0, -10}, {120, 120}, UIParams::IconCoin());
    panel->_claimButton = &UIKit::Button("ButtonClaim", body, {0, -180}, {300, 90}, "ui_claim", call(&BiliBiliRewardPanel::ClaimReward))->gameObject();
    panel->_openButton = &UIKit::Button("ButtonOpen", body, {0, -180}, {300, 90}, "ui_continue", [] {})->gameObject();
    panel->_claimedMarker = &UIKit::LocalLabel("Claimed", body, {0, -180}, {300, 90}, "ui_claimed", UIStyle::FontBody,
                                               engine::TextAnchor::MiddleCenter, UIStyle::Grass)->gameObject();
    UIKit::Button("ButtonClose", body, {340, 220}, {150, 64}, "ui_close", call(&BiliBiliRewardPanel::Close), UIKit::ButtonKind::Plain);
    // Must follow the creation of the buttons and the setting of isShortcut and the permissions,
    // since it derives what is visible from them.
    panel->Refresh();
    return panel;
}
