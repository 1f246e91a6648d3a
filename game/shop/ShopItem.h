#pragma once
// The shop's offers: a level of one piece of equipment, candies for money or a video, honey for a
// video. Each refreshes its shelf label and its popup; purchases check the price again at the
// moment of the click, so quick double clicks never spend more than the player has.
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/EPlayerEquipment.h"
#include "game/shop/ShopPopupOffer.h"

class EquipmentDataObject;
class ShopItemInfoPanel;

class ShopItem : public ShopPopupOffer {
public:
    // The offer of one piece of equipment on the shelf of `content`, its root `name` at `centre`.
    static ShopItem* Build(engine::Transform& content, EPlayerEquipment type, std::string_view name,
                           engine::Vec2 centre);

    void Refresh() override;
    void OnLevelUpButtonClicked();
    void OnFreeLevelUpButtonClick();

    void DumpState(nlohmann::json& out) const override;

private:
    void BuildViews(EPlayerEquipment type, engine::Vec2 centre);

    std::shared_ptr<EquipmentDataObject> _equipment;
    engine::Ref<engine::Text> _nameText, _levelText, _costText;
    engine::Ref<engine::GameObject> _maxTag, _notMaxTag, _upgradableTag;
    bool _requireBadge = false;
    engine::Ref<ShopItemInfoPanel> _infoPanel;
};

class ShopCandies : public ShopPopupOffer {
public:
    static ShopCandies* Build(engine::Transform& content, engine::Vec2 centre);

    void Refresh() override;
    // One paid purchase of candies (price and amount from the game configuration), saved; false
    // when the money does not reach the price.
    static bool Buy();
    void OnBuyClicked();
    void OnFreeBuyClicked();
    // The popup while the shop takes candies back (CandyExchange): a sell button, pressable when
    // `canSell`, the `coins` paid for a lot, and no video.
    void ShowSale(int coins, bool canSell);
    // The button's caption: "sell" while the exchange is open, else "buy".
    void SetSelling(bool selling);

private:
    static constexpr float kPopupWidth = 700, kButtonGap = 60;
    void BuildViews(engine::Vec2 centre);
    // Where the purchase and its price sit: beside the video, or alone in the middle.
    void PlacePurchase(bool beside);

    engine::Ref<engine::Text> _shelfText, _costText, _costText2, _amountText;
    engine::Ref<engine::GameObject> _costCounter;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Text> _buyCaption;
    engine::Ref<engine::Button> _freeButton;     // the video purchase, there only with an advertisement host
    engine::Ref<engine::GameObject> _freeCaption;
};

class ShopHoney : public ShopPopupOffer {
public:
    static ShopHoney* Build(engine::Transform& content, engine::Vec2 centre);

    void Refresh() override;
    void OnButtonClicked();
    void OnBuyClicked();
    // Coins for honey at the configured price; false (nothing spent) when short or unpriced.
    static bool Buy();

private:
    static constexpr float kPopupWidth = 640, kButtonGap = 40;
    void BuildViews(engine::Vec2 centre);

    engine::Ref<engine::Text> _shelfText, _amountText, _amountText2;
    engine::Ref<engine::Button> _watchButton;  // honey by video: there only with an advertisement host
    engine::Ref<engine::Button> _buyButton;    // honey for coins, at the configured price
    engine::Ref<engine::Text> _costText;
    engine::Ref<engine::GameObject> _costCounter;
};

// Shows a language-table text as a floating tip.
void ShopTip(std::string_view key);
