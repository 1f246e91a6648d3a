#pragma once
// The shop screen of the table: four equipment offers, candies, honey, and the view of what the
// player has equipped. Refreshed after every purchase and every daily-reward claim.
#include <array>
#include <memory>
#include <string_view>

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
    // One piece of equipment in the equipped view: its icon (with its tooltip) and its level.
    static ShopUIEquippedItem* Build(engine::Transform& parent, EPlayerEquipment type, std::string_view name,
                                     engine::Vec2 centre, engine::Vec2 size);
    void Refresh();

private:
    void BuildViews(EPlayerEquipment type, engine::Vec2 size);

    std::shared_ptr<EquipmentDataObject> _equipment;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<TooltipOnHover> _tooltip;
};

class ShopUIEquippedView : public engine::Component {
public:
    // What the player has equipped, the badge and the honey held, on a panel in the shop.
    static ShopUIEquippedView* Build(engine::Transform& content, engine::Vec2 centre, engine::Vec2 size);
    void Refresh();

private:
    void BuildViews(engine::Vec2 size);

    std::array<engine::Ref<ShopUIEquippedItem>, 4> _items;  // boots, net, book, glass
    engine::Ref<engine::GameObject> _badgeObject;
    engine::Ref<engine::Image> _badgeImage;
    engine::Ref<engine::Text> _badgeLevelText, _badgeNextText;
    engine::Ref<TooltipOnHover> _badgeTooltip;
    engine::Ref<engine::GameObject> _honeyObject;
    engine::Ref<engine::Text> _honeyText;
};

// The shop screen: its content panel with the title, the back button and the counters, the four
// equipment offers on the shelf, candies, honey and the equipped view. Built once by Build; the
// static faces open, close and refresh the live one.
class ShopUIManager : public Singleton<ShopUIManager> {
public:
    // The screen under the table: its root "Shop" carries the table screen and this manager.
    static ShopUIManager* Build(engine::Transform& table);

    static void Initialize();
    static void Open();
    static void Close();
    static void Refresh();
    static bool IsOpen();

    ShopCandies* Candies() const { return _shopCandies.Get(); }

private:
    void BuildViews(engine::GameObject& root);

    engine::Ref<engine::GameObject> _shopCanvas;
    std::array<engine::Ref<ShopItem>, 4> _items;  // boots, book, glass, net
    engine::Ref<ShopCandies> _shopCandies;
    engine::Ref<ShopHoney> _shopHoney;
    engine::Ref<ShopUIEquippedView> _equippedView;
};

// The table screen carrying the shop.
class ShopScreen : public TableScreen {
public:
    ShopScreen() { panel = ETablePanel::Shop; }
    void OpenScreen() override;
    void CloseScreen() override;
};

// The catalogue's builder: ShopUIManager::Build.
void BuildShopScreen(engine::Transform& table);
