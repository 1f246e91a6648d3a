/*
 * Shows the piggy bank and carries out its takes and level-ups. Refresh redraws everything that
 * depends on level, money and the advertisement host, and ends in OnUpdateSummerPiggyBank, which
 * recounts the coins into _coin. While the panel is enabled a coroutine repeats that count each
 * second until the bank is full. Both takes recount first and then go through Empty, which
 * restarts the filling; video rewards arrive in callbacks that may run after the panel has closed
 * or gone.
 */
#include "game/economy/SummerPiggyBankPanel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include <string>
#include <vector>

#include "engine/ui/LineLayout.h"

#include "game/ads/AdsBridge.h"
#include "game/economy/RewardGrant.h"
#include "game/economy/SummerPiggyBankDataObject.h"
#include "game/map/MapArt.h"
#include "game/persistence/SaveManager.h"
#include "game/player/GameClock.h"
#include "game/player/PlayerData.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/UIParams.h"

namespace {

// Looked up on each call, so a level-up shows at once in whatever is computed next.
SummerPiggyBankData Current() {
    return SummerPiggyBankDataObject::Shared().CurrentEntry(PlayerData::SummerPiggyBankLevel());
}

// A level beyond the table counts as the highest. Without a table HighestLevel is 0, so level 0
// and up already stand at the top and no level-up is offered.
bool AtHighestLevel() {
    return PlayerData::SummerPiggyBankLevel() >= SummerPiggyBankDataObject::Shared().HighestLevel();
}

// The take buttons' line: the plain take and the doubled one side by side in the middle.
constexpr float kTakeY = -240;
constexpr engine::Vec2 kTakeSize = {340, 96};

// Gives the x centres of the buttons. Two slots 340 wide with a gap of 60 have their centres 400
// apart.
std::vector<float> TakeColumns(int count) {
    const auto row = engine::LineLayout::Row({0, kTakeY}, {1000, kTakeSize.y})
                         .Spacing(60)
                         .Justify(engine::LineLayout::Align::Center);
    std::vector<float> xs;
    for (const auto& slot : row.Repeat(count, kTakeSize)) xs.push_back(slot.centre.x);
    return xs;
}

}  // namespace

// Renews the coin count only; the level, rate, cost and capacity texts change through Refresh.
void SummerPiggyBankPanel::OnEnable() {
    OnUpdateSummerPiggyBank();
    StartTimer();
}

void SummerPiggyBankPanel::OnDisable() { StopTimer(); }

void SummerPiggyBankPanel::StartTimer() {
    // Keeps a second loop from starting. The active check matters when Empty runs from a video's
    // callback after the panel was closed: OnEnable starts the timer at the next opening.
    if (_timer.IsRunning() || !gameObject().activeInHierarchy()) return;
    if (SummerPiggyBankDataObject::IsFull(Current(), SummerPiggyBankDataObject::PlayerStartUnix(), GameClock::NowUnix())) return;
    _timer = StartCoroutine(TimerLoop());
}

void SummerPiggyBankPanel::StopTimer() {
    if (_timer.IsRunning()) StopCoroutine(_timer);
    _timer = {};
}

// Waits before its first count because OnEnable has just made one. The loop ends by itself once
// the bank is full, so Empty has to start a new one.
engine::Coroutine SummerPiggyBankPanel::TimerLoop() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime{1.0f};
        OnUpdateSummerPiggyBank();
        if (SummerPiggyBankDataObject::IsFull(Current(), SummerPiggyBankDataObject::PlayerStartUnix(), GameClock::NowUnix()))
            co_return;
    }
}

// The views are tested for null because Build adds the component before BuildViews creates them,
// and OnEnable may come in between.
void SummerPiggyBankPanel::OnUpdateSummerPiggyBank() {
    _coin = SummerPiggyBankDataObject::Coins(Current(), SummerPiggyBankDataObject::PlayerStartUnix(), GameClock::NowUnix());
    if (_coinText) _coinText->SetText(UIKit::Format("currentbanknum", {std::to_string(_coin)}));
    // Nothing saved yet: nothing to take.
    if (_takeButton) _takeButton->SetInteractable(_coin > 0);
    if (_takeDoubleButton) _takeDoubleButton->SetInteractable(_coin > 0);
}

void SummerPiggyBankPanel::Refresh() {
    const SummerPiggyBankData entry = Current();
    if (_rateText) _rateText->SetText(UIKit::Format("bankspeed", {std::to_string(entry._coin_Rate)}));
    const bool atMax = AtHighestLevel();
    const bool ad = AdsBridge::CanShowRewarded();
    // The doubled take needs an advertisement host; without one the plain take takes the middle.
    if (_takeDoubleButton) _takeDoubleButton->gameObject().SetActive(ad);
    if (_takeButton) UIKit::Rect(_takeButton->gameObject()).SetAnchoredPosition({TakeColumns(ad ? 2 : 1).front(), kTakeY});
    if (!atMax) {
        if (_levelText)
            _levelText->SetText(UIKit::Format("ui_level_n", {std::to_string(PlayerData::SummerPiggyBankLevel())}));
        if (_costText) _costText->SetText(std::to_string(entry._up_Cost));
        // With 50 coins and a cost of 80, the video button replaces the level-up when there is a
        // host; otherwise the level-up stays visible but disabled. With 80 coins the level-up can
        // be pressed either way.
        const bool canPay = PlayerData::Money() >= entry._up_Cost;
        // Short of money the video takes the level-up's place; without an advertisement host the
        // level-up stays, greyed.
        const bool free = !canPay && ad;
        if (_upgradeButton) {
            _upgradeButton->gameObject().SetActive(!free);
            _upgradeButton->SetInteractable(canPay || ad);
        }
        if (_freeUpgradeButton) _freeUpgradeButton->gameObject().SetActive(free);
    } else {
        if (_levelText) _levelText->SetText(UIKit::Format("maxlevel", {}));
        if (_costText) _costText->SetText("MAX");
        if (_upgradeButton) {
            // Shown again explicitly, since an earlier Refresh may have hidden it in favour of the
            // video button.
            _upgradeButton->gameObject().SetActive(true);
            _upgradeButton->SetInteractable(false);
        }
        if (_freeUpgradeButton) _freeUpgradeButton->gameObject().SetActive(false);
    }
    if (_maxText) _maxText->SetText(UIKit::Format("maxbanknum", {std::to_string(entry._coin_Max)}));
    OnUpdateSummerPiggyBank();
}

void SummerPiggyBankPanel::Open() { gameObject().SetActive(true); }

// Deactivating leads to OnDisable, which stops the timer.
void SummerPiggyBankPanel::OnCloseButtonClicked() { gameObject().SetActive(false); }

// The amount is passed in because the doubled take pays more than the bank holds. The start time
// is reset before the money is paid, so the save that goes with the money change already has the
// emptied bank, and the recount below starts from the new time.
void SummerPiggyBankPanel::Empty(int amount) {
    engine::Log::Info("Piggy bank: took " + std::to_string(amount) + " coins");
    StopTimer();
    PlayerData::ResetSummerPiggyBankTime();
    PlayerData::ChangeMoney(amount, false);
    if (_takeButton && flyToCounters) flyToCounters(_takeButton->transform(), amount > 0, false);
    OnUpdateSummerPiggyBank();
    Refresh();
    StartTimer();
    // Called last, when the start time, money and views are already up to date for the listener.
    if (onEmptied) onEmptied();
}

void SummerPiggyBankPanel::OnGetCoinRightNow() {
    // _coin can be up to a second old, or older if the timer has stopped, so the coins are counted
    // again before they are paid.
    OnUpdateSummerPiggyBank();
    if (_coin <= 0) return;
    Empty(_coin);
}

void SummerPiggyBankPanel::OnGetDoubleCoint() {
    OnUpdateSummerPiggyBank();
    if (_coin <= 0) return;
    // The panel may be destroyed while the video plays. Then the callback does nothing and the
    // coins stay in the bank.
    engine::Ref<SummerPiggyBankPanel> self(this);
    RewardGrant::ShowRewardAd([self] {
        if (!self) return;
        // The coins of the moment the video ends; an emptied bank pays nothing twice.
        self->OnUpdateSummerPiggyBank();
        if (self->_coin <= 0) return;
        // 40 coins in the bank pay 80; the bank itself is emptied once.
        self->Empty(2 * self->_coin);
    });
}

void SummerPiggyBankPanel::OnUpgradeLevelCLick() {
    if (AtHighestLevel()) return;
    // Read before the level rises: afterwards Current() would give the next level's row and its
    // price. The level is raised before the money is taken, so the save that follows the payment
    // holds both.
    const int cost = Current()._up_Cost;
    if (PlayerData::Money() < cost) return;
    PlayerData::UpdateSummerPiggyBankLevel();
    PlayerData::ChangeMoney(-cost, false);
    if (cost == 0) SaveRequest::MarkDirty(ESaveUrgency::Durable);  // a free step saves through no money change
    Refresh();
}

void SummerPiggyBankPanel::OnFreeUpgradeLevelClick() {
    if (AtHighestLevel()) return;
    engine::Ref<SummerPiggyBankPanel> self(this);
    RewardGrant::ShowRewardAd([self] {
        // Checked again because the level may have reached the top while the video played. The
        // level-up needs no panel, so it is granted even if the panel is gone; only the redraw
        // depends on it.
        if (AtHighestLevel()) return;
        PlayerData::UpdateSummerPiggyBankLevel();
        SaveRequest::MarkDirty(ESaveUrgency::Durable);
        if (self) self->Refresh();
    });
}

void SummerPiggyBankPanel::DumpState(nlohmann::json& out) const {
    out["_coin"] = _coin;
    out["timerRunning"] = IsTimerRunning();
}

SummerPiggyBankPanel* SummerPiggyBankPanel::Build(engine::Transform& parent) {
    UIKit::Dialog d = UIKit::MakeDialog("SummerPiggyBankPanel", parent, {1000, 700}, "ui_piggy_bank");
    auto* panel = d.root->AddComponent<SummerPiggyBankPanel>();
    panel->BuildViews(*d.body);
    // Formatted texts follow a language switch.
    engine::Ref<SummerPiggyBankPanel> self(panel);
    UIKit::OnLanguageChange(*d.root, [self] {
        if (self) self->Refresh();
    });
    return panel;
}

void SummerPiggyBankPanel::BuildViews(engine::Transform& body) {
    engine::Ref<SummerPiggyBankPanel> self(this);
    // Wraps a member function as a click handler. The reference and the function pointer are
    // captured by value because the handler outlives this call, and a click after the panel is
    // gone does nothing.
    const auto call = [self](void (SummerPiggyBankPanel::*fn)()) {
        return [self, fn] {
            if (self) (self.Get()->*fn)();
        };
    };
    UIKit::Picture("Piggy", body, {-300, 60}, {240, 240}, MapArt::Get().piggy);
    _coinText = UIKit::Label("Coins", body, {-300, -110}, {380, 60}, "", UIStyle::FontSubheading);
    // The level, the rate and the capacity, one line each from the top right.
    const auto left = engine::TextAnchor::MiddleLeft;
    // Three lines of 50 with two gaps of 10 fill the height of 170 exactly.
    const auto lines = engine::LineLayout::Column({190, 110}, {520, 170}).Spacing(10).Repeat(3, {520, 50});
    _levelText = UIKit::Label("Level", body, lines[0].centre, lines[0].size, "", UIStyle::FontBody, left);
    _rateText = UIKit::Label("Rate", body, lines[1].centre, lines[1].size, "", UIStyle::FontBody, left);
    _maxText = UIKit::Label("Capacity", body, lines[2].centre, lines[2].size, "", UIStyle::FontBody, left);
    // Shares its place with the free upgrade button below; Refresh makes sure that only one of
    // them is shown.
    _upgradeButton = UIKit::Button("ButtonUpgrade", body, {110, -40}, {300, 84}, "ui_piggy_bank_upgrade",
                                   call(&SummerPiggyBankPanel::OnUpgradeLevelCLick), UIKit::ButtonKind::Secondary);
    _freeUpgradeButton = UIKit::Button("ButtonUpgradeFree", body, {110, -40}, {300, 84}, "ui_watch_ad",
                                       call(&SummerPiggyBankPanel::OnFreeUpgradeLevelClick), UIKit::ButtonKind::Secondary);
    _costText = UIKit::Counter("Cost", body, {370, -40}, UIParams::IconCoin(), "", 200);
    // Laid out for two buttons at first; Refresh moves the plain take to the middle when the
    // doubled one is hidden.
    const std::vector<float> take = TakeColumns(2);
    _takeButton = UIKit::Button("ButtonTake", body, {take[0], kTakeY}, kTakeSize, "ui_piggy_bank_take",
                                call(&SummerPiggyBankPanel::OnGetCoinRightNow));
    _takeDoubleButton = UIKit::Button("ButtonTakeDouble", body, {take[1], kTakeY}, kTakeSize, "ui_claim_double",
                                      call(&SummerPiggyBankPanel::OnGetDoubleCoint), UIKit::ButtonKind::Secondary);
    UIKit::Button("ButtonClose", body, {400, 280}, {150, 64}, "ui_close", call(&SummerPiggyBankPanel::OnCloseButtonClicked),
                  UIKit::ButtonKind::Plain);
}
