#pragma once
// The shop screen of the table: four equipment offers, candies, honey, and the view of what the
// player has equipped. Refreshed after every purchase and every daily-reward claim.
#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/economy/EPlayerEquipment.h"
#include "game/hud/TableScreen.h"

class EquipmentDataObject;
class ShopItem;
class ShopCandies;
class ShopHoney;
class TooltipOnHover;

class ShopUIEquippedItem : public engine::Component {
public:
    std::shared_ptr<EquipmentDataObject> _equipment;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<TooltipOnHover> _tooltip;
    void Refresh();
};

class ShopUIEquippedView : public engine::Component {
public:
    std::array<engine::Ref<ShopUIEquippedItem>, 4> _items;  // boots, net, book, glass
    engine::Ref<engine::GameObject> _badgeObject;
    engine::Ref<engine::Image> _badgeImage;
    engine::Ref<engine::Text> _badgeLevelText, _badgeNextText;
    engine::Ref<TooltipOnHover> _badgeTooltip;
    engine::Ref<engine::GameObject> _honeyObject;
    engine::Ref<engine::Text> _honeyText;
    void Refresh();
};

class ShopUIManager : public Singleton<ShopUIManager> {
public:
    engine::Ref<engine::GameObject> _shopCanvas;
    std::array<engine::Ref<ShopItem>, 4> _items;  // boots, book, glass, net
    engine::Ref<ShopCandies> _shopCandies;
    engine::Ref<ShopHoney> _shopHoney;
    engine::Ref<ShopUIEquippedView> _equippedView;

    static void Initialize();
    static void Open();
    static void Close();
    static void Refresh();
    static bool IsOpen();

};

// The table screen carrying the shop.
class ShopScreen : public TableScreen {
public:
    ShopScreen() { panel = ETablePanel::Shop; }
    void OpenScreen() override;
    void CloseScreen() override;
};

void BuildShopScreen(engine::Transform& table);
