#pragma once
// The shop's offers: a level of one piece of equipment, candies for money or a video, honey for a
// video. Each refreshes its shelf label and its popup; purchases check the price again at the
// moment of the click, so quick double clicks never spend more than the player has.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopPopupOffer.h"

class EquipmentDataObject;
class ShopItemInfoPanel;

class ShopItem : public ShopPopupOffer {
public:
    std::shared_ptr<EquipmentDataObject> _equipment;
    engine::Ref<engine::Text> _nameText, _levelText, _costText;
    engine::Ref<engine::GameObject> _maxTag, _notMaxTag, _upgradableTag;
    bool _requireBadge = false;
    engine::Ref<ShopItemInfoPanel> _infoPanel;

    void Refresh() override;
    void OnLevelUpButtonClicked();
    void OnFreeLevelUpButtonClick();

    void DumpState(nlohmann::json& out) const override;
};

class ShopCandies : public ShopPopupOffer {
public:
    engine::Ref<engine::Text> _shelfText, _costText, _costText2, _amountText;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Text> _buyCaption;       // "buy", or "sell" while the shop takes candies back
    engine::Ref<engine::Button> _freeButton;     // the video purchase, there only with an advertisement host
    engine::Ref<engine::GameObject> _freeCaption;

    void Refresh() override;
    // One paid purchase of candies (price and amount from the game configuration), saved; false
    // when the money does not reach the price.
    static bool Buy();
    void OnBuyClicked();
    void OnFreeBuyClicked();
};

class ShopHoney : public ShopPopupOffer {
public:
    engine::Ref<engine::Text> _shelfText, _amountText, _amountText2;
    engine::Ref<engine::Button> _watchButton;  // honey by video: there only with an advertisement host
    engine::Ref<engine::Button> _buyButton;    // honey for coins, at the configured price
    engine::Ref<engine::Text> _costText;

    void Refresh() override;
    void OnButtonClicked();
    void OnBuyClicked();
    // Coins for honey at the configured price; false (nothing spent) when short or unpriced.
    static bool Buy();
};

// Shows a language-table text as a floating tip.
void ShopTip(std::string_view key);
