/*
 * Fills in the shop's equipment, candy and honey offers and carries out their purchases. The
 * Refresh methods write the current level, prices and amounts into the views, while the click
 * handlers test the conditions again, change PlayerData and then call ShopUIManager::Refresh so
 * that what is on screen follows. Rewards for a video are given inside the callback passed to
 * RewardGrant::ShowRewardAd, not at the click. The candy offer has a second mode: while
 * CandyExchange is open, its buy button sells instead.
 */
#include "game/shop/ShopItem.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

#include "game/ads/AdsBridge.h"
#include "game/config/ConfigManager.h"
#include "game/economy/RewardGrant.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/shop/CandyExchange.h"
#include "game/shop/EquipmentDataObject.h"
#include "game/shop/ShopItemInfoPanel.h"
#include "game/shop/ShopUIManager.h"
#include "game/tutorial/TipsManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/OtherParams.h"
#include "game/widgets/UIParams.h"

// Without a loaded configuration the key itself is shown, so the player still gets some answer.
void ShopTip(std::string_view key) {
    const ConfigManager* tables = ConfigManager::single();
    TipsManager::ShowTips(tables ? tables->GetLanguageDesc(key) : std::string(key));
}

void ShopItem::Refresh() {
    if (!_equipment) return;
    const int level = PlayerData::GetEquipmentLevel(_equipment->Type());
    const int cost = _equipment->GetLevelUpCost(level);
    if (_nameText) _nameText->SetText(_equipment->Name());
    if (_levelText) _levelText->SetText(UIKit::Format("ui_level_n", {std::to_string(level)}));
    // GetLevelUpCost gives −1 past the last price, which is what turns the label into MAX.
    if (_costText) _costText->SetText(cost > 0 ? std::to_string(cost) : std::string("MAX"));
    const bool atMax = level >= _equipment->MaxLevel();
    if (_maxTag) _maxTag->SetActive(atMax);
    if (_notMaxTag) _notMaxTag->SetActive(!atMax);
    // The same badge and money conditions as CheckLevelUp: with a badge required, equipment at
    // level 3 needs badge level 3 and not 4.
    const bool upgradable = cost > 0 && PlayerData::Money() >= cost && (!_requireBadge || PlayerData::BadgeLevel() >= level);
    if (_upgradableTag) _upgradableTag->SetActive(upgradable);
    if (_infoPanel) _infoPanel->Refresh(*_equipment);
}

void ShopItem::OnLevelUpButtonClicked() {
    if (!_equipment) return;
    switch (_equipment->BuyLevelUp(_requireBadge)) {
        case ELevelUpCheck::Ok: ShopUIManager::Refresh(); break;
        case ELevelUpCheck::AtMax: break;  // already at the top level
        case ELevelUpCheck::NeedsBadge: ShopTip("tips2"); break;
        case ELevelUpCheck::NeedsMoney: ShopTip("tips3"); break;
    }
}

// The badge is tested before the top level here, the reverse of CheckLevelUp. A video replaces the
// coins only; the badge is still required.
void ShopItem::OnFreeLevelUpButtonClick() {
    if (!_equipment) return;
    const int level = PlayerData::GetEquipmentLevel(_equipment->Type());
    if (_requireBadge && PlayerData::BadgeLevel() < level) {
        ShopTip("tips2");
        return;
    }
    if (level >= _equipment->MaxLevel()) return;
    // The callback shares ownership of the equipment and does not capture this offer, so it needs
    // nothing from the view when it runs. The level is the one at the click: if that was 3 and a
    // purchase has made it 4 meanwhile, the video adds nothing.
    const std::shared_ptr<EquipmentDataObject> equipment = _equipment;
    RewardGrant::ShowRewardAd([equipment, level] {
        // One level per video: a level gained meanwhile (another video, a purchase) ends it.
        if (PlayerData::GetEquipmentLevel(equipment->Type()) != level) return;
        PlayerData::LevelUpEquipment(equipment->Type());
        ShopUIManager::Refresh();
    });
}

void ShopItem::DumpState(nlohmann::json& out) const {
    out["equipment"] = _equipment ? _equipment->Key() : std::string();
    out["_isOpen"] = _isOpen;
}

// Writes the buying state first and calls CandyExchange::ShowOn last. When the exchange is open,
// ShowSale overwrites the price, its colour, the button and the video views, so anything set after
// that call would undo the selling state.
void ShopCandies::Refresh() {
    const int cost = OtherParams::CostCandies();
    const int amount = OtherParams::CandiesNum();
    if (_shelfText) _shelfText->SetText(std::to_string(amount));
    const engine::Color colour = PlayerData::Money() < cost ? UIParams::ColorTextNegative() : UIParams::ColorTextPositive();
    for (engine::Text* t : {_costText.Get(), _costText2.Get()})
        if (t) {
            t->SetText(std::to_string(cost));
            t->color = colour;
        }
    if (_amountText) _amountText->SetText(UIKit::FormatText("x{0}", {std::to_string(amount)}));
    if (_buyButton) _buyButton->SetInteractable(PlayerData::Money() >= cost);
    // The free candies need an advertisement host; without one the purchase takes the middle.
    const bool ad = AdsBridge::CanShowRewarded();
    if (_freeButton) _freeButton->gameObject().SetActive(ad);
    if (_freeCaption) _freeCaption->SetActive(ad);
    PlacePurchase(ad);
    CandyExchange::ShowOn(*this);  // every bug at its cap: the shop takes candies back instead
}

// ShowOn calls this with false as well, which brings the "buy" caption back once the exchange
// closes.
void ShopCandies::SetSelling(bool selling) {
    if (_buyCaption) UIKit::SetKey(*_buyCaption, selling ? "ui_sell" : "ui_buy");
}

// Relies on Refresh having run just before: the amount label is left as it was, since a sold lot
// is as large as a bought one.
void ShopCandies::ShowSale(int coins, bool canSell) {
    for (engine::Text* t : {_costText.Get(), _costText2.Get()})
        if (t) {
            t->SetText("+" + std::to_string(coins));
            t->color = UIParams::ColorTextPositive();
        }
    if (_buyButton) _buyButton->SetInteractable(canSell);
    // No candies to give away for a video while they buy nothing.
    if (_freeButton) _freeButton->gameObject().SetActive(false);
    if (_freeCaption) _freeCaption->SetActive(false);
    PlacePurchase(false);
}

void ShopCandies::PlacePurchase(bool beside) {
    // The purchase takes the first of two columns beside the video, or the only column. Button and
    // price share this x, so they stay above one another.
    const float x = ButtonColumns(kPopupWidth, kButtonGap, beside ? 2 : 1).front();
    if (_buyButton) UIKit::Rect(_buyButton->gameObject()).SetAnchoredPosition({x, -170});
    if (_costCounter) UIKit::Rect(*_costCounter).SetAnchoredPosition({x, -50});
}

bool ShopCandies::Buy() {
    const int cost = OtherParams::CostCandies();
    // A negative price is refused because -cost would then add coins. The exchange test keeps
    // candies from being bought while they can raise no level, even if the caller did not look.
    if (cost < 0 || PlayerData::Money() < cost || CandyExchange::IsOpen()) return false;
    PlayerData::ChangeMoney(-cost, false);
    PlayerData::ChangeCandies(OtherParams::CandiesNum());
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
    return true;
}

void ShopCandies::OnBuyClicked() {
    // Asked again at the click, since the last level-up may have opened the exchange after the
    // popup was drawn.
    if (CandyExchange::IsOpen()) return CandyExchange::OnSellClicked();
    if (!Buy()) {
        ShopTip("tips3");
        return;
    }
    ShopUIManager::Refresh();
}

void ShopCandies::OnFreeBuyClicked() {
    // The callback captures nothing and reads the amount when it runs, so it does not depend on
    // this popup.
    RewardGrant::ShowRewardAd([] {
        PlayerData::ChangeCandies(OtherParams::CandiesNum());
        ShopUIManager::Refresh();
        SaveRequest::MarkDirty(ESaveUrgency::Durable);
    });
}

void ShopHoney::Refresh() {
    if (_shelfText) _shelfText->SetText("");
    const std::string amount = UIKit::FormatText("x{0}", {std::to_string(OtherParams::HoneyNum())});
    if (_amountText) _amountText->SetText(amount);
    if (_amountText2) _amountText2->SetText(amount);
    // Coins buy honey, and a video gives it where there is an advertisement host: side by side,
    // or the one there is in the middle.
    const bool ad = AdsBridge::CanShowRewarded();
    const int cost = OtherParams::CostHoney();
    const bool priced = cost > 0;
    // Two columns only when both ways to get honey exist. With a single column front() and back()
    // are the same entry, so whichever button is shown lands there: an advertisement host and a
    // price of 0 leave the video alone in the middle.
    const std::vector<float> columns = ButtonColumns(kPopupWidth, kButtonGap, ad && priced ? 2 : 1);
    const float buyX = columns.front(), watchX = columns.back();
    if (_watchButton) {
        _watchButton->gameObject().SetActive(ad);
        UIKit::Rect(_watchButton->gameObject()).SetAnchoredPosition({watchX, -185});
    }
    if (_buyButton) {
        _buyButton->gameObject().SetActive(priced);
        _buyButton->SetInteractable(PlayerData::Money() >= cost);
        UIKit::Rect(_buyButton->gameObject()).SetAnchoredPosition({buyX, -185});
    }
    if (_costText) _costText->SetText(std::to_string(cost));
    if (_costCounter) {
        _costCounter->SetActive(priced);
        UIKit::Rect(*_costCounter).SetAnchoredPosition({buyX, -82});
    }
}

bool ShopHoney::Buy() {
    const int cost = OtherParams::CostHoney();
    // A price of 0 means not for sale here, matching Refresh, which hides the button.
    // ShopCandies::Buy differs: it accepts 0 and refuses only negative prices.
    if (cost <= 0 || PlayerData::Money() < cost) return false;
    PlayerData::ChangeMoney(-cost, false);
    PlayerData::ChangeHoney(OtherParams::HoneyNum());
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
    return true;
}

void ShopHoney::OnBuyClicked() {
    if (!Buy()) {
        ShopTip("tips3");
        return;
    }
    ShopUIManager::Refresh();
}

void ShopHoney::OnButtonClicked() {
    RewardGrant::ShowRewardAd([] {
        PlayerData::ChangeHoney(OtherParams::HoneyNum());
        ShopUIManager::Refresh();
    });
}
