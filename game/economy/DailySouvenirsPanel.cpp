#include "game/economy/DailySouvenirsPanel.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ads/AdsBridge.h"
#include "game/config/ConfigManager.h"
#include "game/economy/RewardGrant.h"
#include "game/hud/TableHUDManager.h"
#include "game/persistence/SaveManager.h"
#include "game/player/GameClock.h"
#include "game/player/PlayerData.h"
#include "game/shop/ShopUIManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/UIParams.h"

namespace {

// "yyyyMMdd" as a number; −1 when it is not one.
long long DateNumber(const std::string& text) {
    long long value = -1;
    if (text.empty() || text.size() > 12) return -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

}  // namespace

bool DailySouvenirsPanel::HasTodaysRewards() {
    const std::string& stored = PlayerData::DailySouvenirsDayTime();
    if (PlayerData::DailySouvenirsDayDatas().empty()) return false;
    const long long storedDay = DateNumber(stored);
    if (storedDay < 0) return false;
    return DateNumber(GameClock::TodayText()) <= storedDay;
}

void DailySouvenirsPanel::Refresh() {
    if (_characterImage) _characterImage->sprite = UIParams::GetDailySouvenirsSprite();
    if (!HasTodaysRewards()) {
        PlayerData::SetDailySouvenirsDayTime();
        std::vector<DailySouvenirsData> drawn;
        const ConfigManager* tables = ConfigManager::single();
        const std::vector<DailySouvenirsData> empty;
        const auto& list = tables ? tables->GetDailySouvenirsDatas() : empty;
        if (!list.empty())
            for (int i = 0; i < 3; ++i)
                drawn.push_back(list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))]);
        PlayerData::SetDailySouvenirsDayDatas(std::move(drawn));
        PlayerData::SetDailySouvenirsWatchTimes(SaveManager::GetDefaultDailySouvenirsWatchTimes());
        PlayerData::SetHasGetDailySouvenirs(0);
        SaveRequest::MarkDirty(ESaveUrgency::Change);
    }
    ShowData();
}

void DailySouvenirsPanel::ShowData() {
    const auto& rewards = PlayerData::DailySouvenirsDayDatas();
    for (std::size_t k = 0; k < 3; ++k) {
        const bool has = k < rewards.size();
        if (_icons[k]) {
            _icons[k]->sprite = has ? RewardGrant::RewardIcon(rewards[k]._ID) : nullptr;
            _icons[k]->gameObject().SetActive(has);
        }
        if (_amounts[k]) _amounts[k]->SetText(has ? std::to_string(rewards[k]._Reward_Value) : std::string());
    }
    const int state = PlayerData::HasGetDailySouvenirs();
    // Claimed today: no second Close beside the corner's, the panel says it was claimed. The triple
    // claim needs an advertisement host; without one the plain claim takes the middle.
    const bool claimed = state > 0;
    const bool claimedTriple = state >= 2;
    const bool ad = !claimedTriple && AdsBridge::CanShowRewarded();
    if (_getButtonText) UIKit::SetKey(*_getButtonText, "ui_claim");
    if (_getButton) {
        _getButton->gameObject().SetActive(!claimed);
        UIKit::Rect(_getButton->gameObject()).SetAnchoredPosition({ad ? -200.0f : 0.0f, -240});
    }
    if (_adButton) {
        _adButton->gameObject().SetActive(ad);
        UIKit::Rect(_adButton->gameObject()).SetAnchoredPosition({claimed ? 0.0f : 200.0f, -240});
    }
    if (_claimedLabel) {
        _claimedLabel->SetActive(claimed && !ad);
        UIKit::Rect(*_claimedLabel).SetAnchoredPosition({0, -240});
    }
}

void DailySouvenirsPanel::Open() { gameObject().SetActive(true); }

void DailySouvenirsPanel::OnCloseButtonClicked() { gameObject().SetActive(false); }

void DailySouvenirsPanel::OnClosePanelButtonClick() {
    OnGetCoinRightNow();
    OnCloseButtonClicked();
}

namespace {
// The claim's moment: the coins and candies among `rewards` fly from `button` to the HUD.
void FlyRewards(const engine::Ref<engine::Button>& button, const std::vector<DailySouvenirsData>& rewards) {
    bool coins = false, candies = false;
    for (const DailySouvenirsData& r : rewards) {
        coins = coins || (r._ID == EDailySouvenirs::Coin && r._Reward_Value > 0);
        candies = candies || (r._ID == EDailySouvenirs::Candy && r._Reward_Value > 0);
    }
    if (button) TableHUDManager::FlyToCounters(button->transform(), coins, candies);
}
}  // namespace

void DailySouvenirsPanel::OnGetCoinRightNow() {
    // The rewards on show must be today's: a panel left open over midnight draws first.
    if (!HasTodaysRewards()) Refresh();
    if (PlayerData::HasGetDailySouvenirs() > 0) return;
    // The state is set before the rewards go out, so nothing a reward triggers can claim again.
    PlayerData::SetHasGetDailySouvenirs(1);
    const std::vector<DailySouvenirsData> rewards = PlayerData::DailySouvenirsDayDatas();
    for (const DailySouvenirsData& r : rewards) RewardGrant::AddReward(r._ID, PLAIN_RATE * r._Reward_Value);
    engine::Log::Info("Daily rewards: claimed x" + std::to_string(PLAIN_RATE) + " for " + PlayerData::DailySouvenirsDayTime());
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
    FlyRewards(_getButton, rewards);
    ShowData();
    ShopUIManager::Refresh();
}

void DailySouvenirsPanel::OnGetDoubleCoint() {
    if (!HasTodaysRewards()) Refresh();
    if (PlayerData::HasGetDailySouvenirs() > 1) return;
    const std::string day = PlayerData::DailySouvenirsDayTime();
    engine::Ref<DailySouvenirsPanel> self(this);
    RewardGrant::ShowRewardAd([self, day] {
        // A reward that arrives after the day changed, or after this day's video claim, gives nothing.
        if (PlayerData::DailySouvenirsDayTime() != day || PlayerData::HasGetDailySouvenirs() > 1) return;
        PlayerData::SetDailySouvenirsWatchTimes(0);
        PlayerData::SetHasGetDailySouvenirs(2);
        const std::vector<DailySouvenirsData> rewards = PlayerData::DailySouvenirsDayDatas();
        for (const DailySouvenirsData& r : rewards) RewardGrant::AddReward(r._ID, AD_RATE * r._Reward_Value);
        engine::Log::Info("Daily rewards: claimed x" + std::to_string(AD_RATE) + " for " + day);
        SaveRequest::MarkDirty(ESaveUrgency::Durable);
        if (self) FlyRewards(self->_adButton, rewards);
        if (self) self->ShowData();
        ShopUIManager::Refresh();
    });
}

DailySouvenirsPanel* DailySouvenirsPanel::Build(engine::Transform& parent) {
    using UIKit::Dialog;
    Dialog d = UIKit::MakeDialog("DailySouvenirsPanel", parent, {1100, 700}, "ui_daily_rewards");
    auto* panel = d.root->AddComponent<DailySouvenirsPanel>();
    engine::Transform& body = *d.body;
    panel->_characterImage = UIKit::Picture("Character", body, {-370, 40}, {240, 240}, UIParams::GetDailySouvenirsSprite());
    for (int k = 0; k < 3; ++k) {
        const float x = -90.0f + 210.0f * static_cast<float>(k);
        engine::Image* slot = UIKit::Panel("Reward" + std::to_string(k + 1), body, {x, 60}, {190, 210}, UIStyle::Parchment);
        panel->_icons[static_cast<std::size_t>(k)] = UIKit::Picture("Icon", slot->transform(), {0, 30}, {110, 110}, nullptr);
        panel->_amounts[static_cast<std::size_t>(k)] =
            UIKit::Label("Amount", slot->transform(), {0, -65}, {170, 50}, "", UIStyle::FontSubheading);
    }
    UIKit::LocalLabel("Info", body, {120, -110}, {680, 60}, "ui_daily_rewards_info", UIStyle::FontSmall,
                      engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    engine::Ref<DailySouvenirsPanel> self(panel);
    panel->_getButton = UIKit::Button("ButtonClaim", body, {-200, -240}, {320, 96}, "ui_claim", [self] {
        if (self) self->OnClosePanelButtonClick();
    });
    panel->_getButtonText = panel->_getButton->transform().Find("Text")->gameObject().GetComponent<engine::Text>();
    panel->_adButton = UIKit::Button("ButtonClaimAd", body, {200, -240}, {320, 96}, "ui_claim_triple", [self] {
        if (self) self->OnGetDoubleCoint();
    }, UIKit::ButtonKind::Secondary);
    panel->_claimedLabel = &UIKit::LocalLabel("Claimed", body, {200, -240}, {320, 96}, "ui_claimed",
                                              UIStyle::FontBody, engine::TextAnchor::MiddleCenter, UIStyle::Grass)
                                ->gameObject();
    UIKit::Button("ButtonClose", body, {450, 280}, {150, 64}, "ui_close", [self] {
        if (self) self->OnCloseButtonClicked();
    }, UIKit::ButtonKind::Plain);
    return panel;
}
