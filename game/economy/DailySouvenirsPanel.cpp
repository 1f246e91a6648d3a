/*
 * Draws the day's three rewards, shows them and pays them out, either plainly or at a higher rate
 * after a video. The state lives in PlayerData, not in the panel: the stored day, the drawn list
 * and a claim state of 0 (open), 1 (plain claim taken) or 2 (video claim taken). Refresh draws
 * anew when the stored day has passed, then ShowData sets the pieces from that state. Both claims
 * check the day first, raise the state before paying, mark the save and then redraw.
 */
#include "game/economy/DailySouvenirsPanel.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/LineLayout.h"
#include "game/ads/AdsBridge.h"
#include "game/config/ConfigManager.h"
#include "game/economy/RewardGrant.h"
#include "game/persistence/SaveManager.h"
#include "game/player/GameClock.h"
#include "game/player/PlayerData.h"
#include "game/shop/ShopUIManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/UIParams.h"

namespace {

// The rewards' centre across the panel, and the claim buttons' line.
constexpr float kRewardsX = 120;
constexpr float kClaimY = -240;
constexpr engine::Vec2 kClaimSize = {320, 96};

// The x of `count` claim buttons side by side in the middle of the panel (one at least).
std::vector<float> ClaimColumns(int count) {
    // Two buttons of 320 with a gap of 80 get their centres at -200 and 200; a single one sits at
    // 0. A count of 0 still gives one column, so callers may take front() and back() without a
    // test.
    const auto row = engine::LineLayout::Row({0, kClaimY}, {1100, kClaimSize.y})
                         .Spacing(80)
                         .Justify(engine::LineLayout::Align::Center);
    std::vector<float> xs;
    for (const auto& slot : row.Repeat(count < 1 ? 1 : count, kClaimSize)) xs.push_back(slot.centre.x);
    return xs;
}

// "yyyyMMdd" as a number; −1 when it is not one.
long long DateNumber(const std::string& text) {
    long long value = -1;
    if (text.empty() || text.size() > 12) return -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits: "12ab" parses as 12 but stops at the "a", so it gives -1. The
    // length limit above keeps the number well inside a long long.
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

}  // namespace

bool DailySouvenirsPanel::HasTodaysRewards() {
    const std::string& stored = PlayerData::DailySouvenirsDayTime();
    // An empty list counts as no rewards, so a draw that found no table rows is tried again at the
    // next Refresh.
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
        // Each draw is independent, so the same row can come up more than once. The index relies
        // on Range leaving out its upper bound.
        if (!list.empty())
            for (int i = 0; i < 3; ++i)
                drawn.push_back(list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))]);
        PlayerData::SetDailySouvenirsDayDatas(std::move(drawn));
        // A new draw also reopens both claims, so the watch count and the claim state are reset
        // together with the list.
        PlayerData::SetDailySouvenirsWatchTimes(SaveManager::GetDefaultDailySouvenirsWatchTimes());
        PlayerData::SetHasGetDailySouvenirs(0);
        SaveRequest::MarkDirty(ESaveUrgency::Change);
    }
    ShowData();
}

void DailySouvenirsPanel::ShowData() {
    const auto& rewards = PlayerData::DailySouvenirsDayDatas();
    // The stored list may hold fewer than three rewards; the slots left over lose their icon and
    // text.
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
    // The video claim stays on offer after the plain one (state 1) and ends at state 2.
    const bool ad = !claimedTriple && AdsBridge::CanShowRewarded();
    if (_getButtonText) UIKit::SetKey(*_getButtonText, "ui_claim");
    // The buttons shown side by side in the middle, the plain claim first.
    const std::vector<float> columns = ClaimColumns((claimed ? 0 : 1) + (ad ? 1 : 0));
    if (_getButton) {
        _getButton->gameObject().SetActive(!claimed);
        UIKit::Rect(_getButton->gameObject()).SetAnchoredPosition({columns.front(), kClaimY});
    }
    if (_adButton) {
        _adButton->gameObject().SetActive(ad);
        UIKit::Rect(_adButton->gameObject()).SetAnchoredPosition({columns.back(), kClaimY});
    }
    if (_claimedLabel) {
        // Label and video button share the middle, so the label waits until no video is on offer.
        _claimedLabel->SetActive(claimed && !ad);
        UIKit::Rect(*_claimedLabel).SetAnchoredPosition({0, kClaimY});
    }
}

void DailySouvenirsPanel::Open() { gameObject().SetActive(true); }

void DailySouvenirsPanel::OnCloseButtonClicked() { gameObject().SetActive(false); }

// Closes the panel even when the claim gives nothing because it was already taken.
void DailySouvenirsPanel::OnClosePanelButtonClick() {
    OnGetCoinRightNow();
    OnCloseButtonClicked();
}

namespace {
// The claim's moment: the coins and candies among `rewards` fly from `button` to the HUD.
void FlyRewards(const DailySouvenirsPanel& panel, const engine::Ref<engine::Button>& button,
                const std::vector<DailySouvenirsData>& rewards) {
    bool coins = false, candies = false;
    for (const DailySouvenirsData& r : rewards) {
        // A reward of zero starts no flight.
        coins = coins || (r._ID == EDailySouvenirs::Coin && r._Reward_Value > 0);
        candies = candies || (r._ID == EDailySouvenirs::Candy && r._Reward_Value > 0);
    }
    if (button && panel.flyToCounters) panel.flyToCounters(button->transform(), coins, candies);
}
}  // namespace

void DailySouvenirsPanel::OnGetCoinRightNow() {
    // The rewards on show must be today's: a panel left open over midnight draws first.
    if (!HasTodaysRewards()) Refresh();
    if (PlayerData::HasGetDailySouvenirs() > 0) return;
    // The state is set before the rewards go out, so nothing a reward triggers can claim again.
    PlayerData::SetHasGetDailySouvenirs(1);
    // A copy, so the loop does not depend on the stored list staying unchanged while rewards are
    // handed out.
    const std::vector<DailySouvenirsData> rewards = PlayerData::DailySouvenirsDayDatas();
    for (const DailySouvenirsData& r : rewards) RewardGrant::AddReward(r._ID, PLAIN_RATE * r._Reward_Value);
    engine::Log::Info("Daily rewards: claimed x" + std::to_string(PLAIN_RATE) + " for " + PlayerData::DailySouvenirsDayTime());
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
    // Runs before ShowData, which hides the claim button and may move it from -200 to 0; the
    // flight starts from the button's place.
    FlyRewards(*this, _getButton, rewards);
    ShowData();
    ShopUIManager::Refresh();
}

void DailySouvenirsPanel::OnGetDoubleCoint() {
    if (!HasTodaysRewards()) Refresh();
    if (PlayerData::HasGetDailySouvenirs() > 1) return;
    // The day is captured by value, so the reward callback can compare it with the stored day when
    // the video is over.
    const std::string day = PlayerData::DailySouvenirsDayTime();
    // The panel may be gone by the time the video ends. The rewards are paid without it, and only
    // the flight and the redraw need it.
    engine::Ref<DailySouvenirsPanel> self(this);
    RewardGrant::ShowRewardAd([self, day] {
        // A reward that arrives after the day changed, or after this day's video claim, gives nothing.
        if (PlayerData::DailySouvenirsDayTime() != day || PlayerData::HasGetDailySouvenirs() > 1) return;
        PlayerData::SetDailySouvenirsWatchTimes(0);
        // Set before the payout, so a second callback for the same day stops at the check above.
        PlayerData::SetHasGetDailySouvenirs(2);
        const std::vector<DailySouvenirsData> rewards = PlayerData::DailySouvenirsDayDatas();
        // A reward of 50 pays 150 here, on top of the 50 from a plain claim taken earlier.
        for (const DailySouvenirsData& r : rewards) RewardGrant::AddReward(r._ID, AD_RATE * r._Reward_Value);
        engine::Log::Info("Daily rewards: claimed x" + std::to_string(AD_RATE) + " for " + day);
        SaveRequest::MarkDirty(ESaveUrgency::Durable);
        if (self) FlyRewards(*self, self->_adButton, rewards);
        if (self) self->ShowData();
        ShopUIManager::Refresh();
    });
}

DailySouvenirsPanel* DailySouvenirsPanel::Build(engine::Transform& parent) {
    UIKit::Dialog d = UIKit::MakeDialog("DailySouvenirsPanel", parent, {1100, 700}, "ui_daily_rewards");
    auto* panel = d.root->AddComponent<DailySouvenirsPanel>();
    panel->BuildViews(*d.body);
    return panel;
}

void DailySouvenirsPanel::BuildViews(engine::Transform& body) {
    _characterImage = UIKit::Picture("Character", body, {-370, 40}, {240, 240}, UIParams::GetDailySouvenirsSprite());
    // The three rewards side by side right of the character, the info line under them.
    const auto slots = engine::LineLayout::Row({kRewardsX, 60}, {610, 210}).Spacing(20).Repeat(3, {190, 210});
    // The row gives three slots (3 x 190 plus 2 x 20 fills its 610), matching the size of _icons
    // and _amounts; more slots would write past both arrays.
    for (std::size_t k = 0; k < slots.size(); ++k) {
        engine::Image* slot =
            UIKit::Panel("Reward" + std::to_string(k + 1), body, slots[k].centre, slots[k].size, UIStyle::Parchment);
        _icons[k] = UIKit::Picture("Icon", slot->transform(), {0, 30}, {110, 110}, nullptr);
        _amounts[k] = UIKit::Label("Amount", slot->transform(), {0, -65}, {170, 50}, "", UIStyle::FontSubheading);
    }
    UIKit::LocalLabel("Info", body, {kRewardsX, -110}, {680, 60}, "ui_daily_rewards_info", UIStyle::FontSmall,
                      engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    engine::Ref<DailySouvenirsPanel> self(this);
    // Starting places for two buttons; ShowData sets the final ones each time it runs.
    const std::vector<float> columns = ClaimColumns(2);
    const UIKit::ButtonParts claim =
        UIKit::MakeButton("ButtonClaim", body, {columns[0], kClaimY}, kClaimSize, "ui_claim", [self] {
            if (self) self->OnClosePanelButtonClick();
        });
    _getButton = claim.button;
    _getButtonText = claim.caption;
    _adButton = UIKit::Button("ButtonClaimAd", body, {columns[1], kClaimY}, kClaimSize, "ui_claim_triple", [self] {
        if (self) self->OnGetDoubleCoint();
    }, UIKit::ButtonKind::Secondary);
    _claimedLabel = &UIKit::LocalLabel("Claimed", body, {columns[1], kClaimY}, kClaimSize, "ui_claimed",
                                       UIStyle::FontBody, engine::TextAnchor::MiddleCenter, UIStyle::Grass)
                         ->gameObject();
    // Closes without claiming, so the rewards can still be taken later that day.
    UIKit::Button("ButtonClose", body, {450, 280}, {150, 64}, "ui_close", [self] {
        if (self) self->OnCloseButtonClicked();
    }, UIKit::ButtonKind::Plain);
}
