#include <array>
#include <string>

#include "engine/core/Animator.h"
#include "game/hud/CurrencyUIController.h"
#include "game/map/MapArt.h"
#include "game/shop/EquipmentDataObject.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopItemInfoPanel.h"
#include "game/shop/ShopUIManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/Clickable.h"
#include "game/widgets/TooltipOnHover.h"
#include "game/widgets/UIParams.h"

namespace {

using engine::Transform;
using engine::Vec2;
constexpr auto Left = engine::TextAnchor::MiddleLeft;

// Where the popups sit, in the shop's own units (its centre is the screen's).
constexpr Vec2 kPopupCentre = {0, -40};

template <class F>
std::function<void()> Call(engine::Ref<ShopItem> item, F fn) {
    return [item, fn] {
        if (item) (item.Get()->*fn)();
    };
}

engine::Button* GreyButton(std::string_view name, Transform& parent, Vec2 centre, Vec2 size, std::string_view key,
                           std::function<void()> onClick) {
    engine::Button* b = UIKit::Button(name, parent, centre, size, key, std::move(onClick), UIKit::ButtonKind::Primary);
    if (auto* image = b->gameObject().GetComponent<engine::Image>()) image->color = UIStyle::Disabled;
    return b;
}

// An offer's popup: a layer over the shop with a panel, shown by the offer's animator.
engine::Image* PopupPanel(ShopPopupOffer& offer, Transform& root, Vec2 offerCentre, Vec2 size) {
    engine::GameObject* layer = UIKit::Layer("Info", root, UIStyle::LayerPopup);
    // A light veil over the shelf; a press on it closes the popup like any press outside.
    UIKit::Block("Veil", layer->transform(), -offerCentre, {1920, 1080}, engine::Color{UIStyle::Veil.r, UIStyle::Veil.g, UIStyle::Veil.b, 0.35f});
    engine::Image* popup = UIKit::Panel("Popup", layer->transform(), kPopupCentre - offerCentre, size);
    offer._infoRect = &UIKit::Rect(popup->gameObject());
    auto* animator = root.gameObject().AddComponent<engine::Animator>();
    animator->updateUnscaled = true;
    animator->SetController(InfoPopupController());
    offer._animator = animator;
    layer->SetActive(false);
    return popup;
}

// The shelf frame of an offer: a parchment card that is the click target.
engine::Image* ShelfCard(ShopPopupOffer& offer, std::string_view name, Transform& parent, Vec2 centre, Vec2 size) {
    engine::Image* card = UIKit::Panel(name, parent, centre, size, UIStyle::Parchment);
    auto* clickable = card->gameObject().AddComponent<Clickable>();
    clickable->_hoverSound = ESoundName::ShopHover1;
    offer._clickable = clickable;
    return card;
}

ShopItemInfoPanel* EquipmentPopup(Transform& p, Vec2 size, engine::Ref<ShopItem> item, bool badge, bool book) {
    ShopItemInfoPanel* info = book ? p.gameObject().AddComponent<ShopBookInfoPanel>()
                                   : p.gameObject().AddComponent<ShopItemInfoPanel>();
    const float top = size.y / 2;
    const float blockX = book ? -270.0f : 0.0f;
    const float width = book ? 480.0f : size.x - 80;
    info->_title = UIKit::Label("Title", p, {0, top - 60}, {size.x - 80, 70}, "", UIStyle::FontSubheading);
    info->_description = UIKit::Label("Description", p, {0, top - 140}, {size.x - 80, 80}, "", UIStyle::FontSmall,
                                      engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    engine::GameObject* upgrade = UIKit::Box("Upgrade", p, {blockX, -60}, {width, 360});
    info->_upgradeBlock = upgrade;
    Transform& u = upgrade->transform();
    info->_levelUpDescription = UIKit::Label("NextLevel", u, {0, 120}, {width, 100}, "", UIStyle::FontBody);
    engine::GameObject* costButton = UIKit::Box("Cost", u, {0, -40}, {width, 200});
    info->_costText = UIKit::Counter("Price", costButton->transform(), {badge ? -120.0f : 0.0f, 40}, UIParams::IconCoin(), "", 200);
    info->_levelUpButton = UIKit::Button("ButtonLevelUp", costButton->transform(), {badge ? -120.0f : 0.0f, -60}, {260, 88},
                                         "ui_level_up", Call(item, &ShopItem::OnLevelUpButtonClicked));
    // The boots' popup has the badge block and a grey button in place of the video one.
    if (!badge)
        info->_freeLevelUpButton = UIKit::Button("ButtonFreeLevelUp", costButton->transform(), {0, -60}, {260, 88},
                                                 "ui_watch_ad", Call(item, &ShopItem::OnFreeLevelUpButtonClick),
                                                 UIKit::ButtonKind::Secondary);
    if (badge) {
        info->_greyLevelUpButton = GreyButton("ButtonLevelUpGrey", costButton->transform(), {-120, -60}, {260, 88},
                                              "ui_level_up", Call(item, &ShopItem::OnLevelUpButtonClicked));
        engine::Image* back = UIKit::Panel("Badge", costButton->transform(), {170, 0}, {150, 150});
        auto* block = back->gameObject().AddComponent<ShopItemInfoPanelBadge>();
        block->_background = back;
        block->_negativeColor = UIStyle::Disabled;
        block->_positiveColor = UIStyle::Sun;
        block->_badgeImage = UIKit::Picture("Image", back->transform(), {0, 0}, {110, 110}, nullptr);
        block->_tooltipFormat = "tips10";
        block->_tooltip = back->gameObject().AddComponent<TooltipOnHover>();
        info->_badge = block;
    }
    if (book) static_cast<ShopBookInfoPanel*>(info)->_costButtonObject = costButton;
    engine::GameObject* maxBlock = UIKit::Box("NoUpgrade", p, {blockX, -60}, {width, 300});
    info->_noUpgradeBlock = maxBlock;
    info->_maxLevelText = UIKit::Label("MaxLevel", maxBlock->transform(), {0, 0}, {width, 200}, "", UIStyle::FontBody);
    return info;
}

void BookChances(ShopBookInfoPanel& book, Transform& p) {
    engine::Image* table = UIKit::Panel("Chances", p, {250, -60}, {540, 560}, UIStyle::Parchment);
    Transform& t = table->transform();
    engine::Ref<ShopBookInfoPanel> self(&book);
    UIKit::MakeIconButton("ButtonLeft", t, {-220, 225}, {70, 70}, MapArt::Get().arrow, [self] {
        if (self) self->OnLeftArrowClicked();
    }).icon->transform().localScale = {-1, 1, 1};
    UIKit::IconButton("ButtonRight", t, {220, 225}, {70, 70}, MapArt::Get().arrow, [self] {
        if (self) self->OnRightArrowClicked();
    });
    book._destinationText = UIKit::LocalLabel("Destination", t, {0, 225}, {340, 60}, "farm", UIStyle::FontBody);
    book._currentLevelText = UIKit::Label("CurrentLevel", t, {-20, 160}, {250, 50}, "", UIStyle::FontSmall);
    engine::GameObject* nextParent = UIKit::Box("NextLevel", t, {160, 160}, {200, 50});
    book._nextLevelParent = nextParent;
    book._nextLevelText = UIKit::Label("Text", nextParent->transform(), {0, 0}, {200, 50}, "", UIStyle::FontSmall);
    for (int r = 0; r < 5; ++r) {
        engine::GameObject* row = UIKit::Box("Rarity" + std::to_string(r + 1), t, {0, 90.0f - 68.0f * r}, {500, 60});
        auto* chance = row->AddComponent<ChanceInfoItemController>();
        UIKit::Picture("Icon", row->transform(), {-210, 0}, {48, 48}, UIParams::GetRaritySprite(static_cast<EBugRarity>(r + 1)));
        chance->_currentText = UIKit::Label("Current", row->transform(), {-20, 0}, {200, 50}, "", UIStyle::FontBody);
        engine::GameObject* next = UIKit::Box("Next", row->transform(), {160, 0}, {200, 50});
        chance->_nextParent = next;
        chance->_nextText = UIKit::Label("Text", next->transform(), {0, 0}, {200, 50}, "", UIStyle::FontBody,
                                         engine::TextAnchor::MiddleCenter, UIStyle::Grass);
        book._chances[static_cast<std::size_t>(r)] = chance;
    }
}

struct Shelf {
    EPlayerEquipment type;
    const char* name;
    float x;
};
constexpr std::array<Shelf, 4> kShelf = {{{EPlayerEquipment::Boots, "ItemBoots", -660},
                                          {EPlayerEquipment::Book, "ItemBook", -220},
                                          {EPlayerEquipment::Glass, "ItemGlass", 220},
                                          {EPlayerEquipment::Net, "ItemNet", 660}}};
constexpr float kShelfY = 130;

ShopItem* BuildItem(Transform& content, const Shelf& s) {
    const Vec2 centre = {s.x, kShelfY};
    engine::GameObject* root = UIKit::Box(s.name, content, centre, {400, 420});
    auto* item = root->AddComponent<ShopItem>();
    item->_equipment = std::make_shared<EquipmentDataObject>(s.type);
    item->_requireBadge = item->_equipment->RequiresBadge();
    engine::Image* card = ShelfCard(*item, "Card", root->transform(), {0, 0}, {400, 420});
    Transform& c = card->transform();
    UIKit::Picture("Picture", c, {0, 95}, {160, 160}, MapArt::Get().Equipment(s.type))->raycastTarget = false;
    item->_nameText = UIKit::Label("Name", c, {0, -20}, {370, 50}, "", UIStyle::FontBody);
    item->_levelText = UIKit::Label("Level", c, {0, -70}, {370, 44}, "", UIStyle::FontSmall,
                                    engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    engine::GameObject* notMax = UIKit::Box("Price", c, {0, -145}, {220, 70});
    item->_notMaxTag = notMax;
    item->_costText = UIKit::Counter("Cost", notMax->transform(), {0, 0}, UIParams::IconCoin(), "", 200);
    item->_maxTag = &UIKit::LocalLabel("Max", c, {0, -145}, {300, 60}, "ui_max_level", UIStyle::FontBody,
                                       engine::TextAnchor::MiddleCenter, UIStyle::Grass)->gameObject();
    engine::Image* tag = UIKit::Panel("Upgradable", c, {165, 175}, {56, 56}, UIStyle::Sun);
    tag->raycastTarget = false;
    UIKit::Label("Mark", tag->transform(), {0, 2}, {56, 56}, "!", UIStyle::FontSubheading);
    item->_upgradableTag = &tag->gameObject();
    const bool book = s.type == EPlayerEquipment::Book;
    const Vec2 size = book ? Vec2{1120, 820} : Vec2{760, 640};
    engine::Image* popup = PopupPanel(*item, root->transform(), centre, size);
    ShopItemInfoPanel* info = EquipmentPopup(popup->transform(), size, engine::Ref<ShopItem>(item), item->_requireBadge, book);
    if (book) BookChances(*static_cast<ShopBookInfoPanel*>(info), popup->transform());
    item->_infoPanel = info;
    return item;
}

ShopCandies* BuildCandies(Transform& content) {
    const Vec2 centre = {-660, -280};
    engine::GameObject* root = UIKit::Box("Candies", content, centre, {400, 250});
    auto* offer = root->AddComponent<ShopCandies>();
    engine::Image* card = ShelfCard(*offer, "Card", root->transform(), {0, 0}, {400, 250});
    UIKit::Picture("Icon", card->transform(), {-90, 20}, {110, 110}, UIParams::IconCandy())->raycastTarget = false;
    offer->_shelfText = UIKit::Label("Amount", card->transform(), {70, 20}, {160, 70}, "", UIStyle::FontSubheading);
    UIKit::LocalLabel("Caption", card->transform(), {0, -80}, {360, 50}, "ui_candies", UIStyle::FontBody);
    const Vec2 size = {700, 520};
    engine::Image* popup = PopupPanel(*offer, root->transform(), centre, size);
    Transform& p = popup->transform();
    UIKit::LocalLabel("Title", p, {0, 200}, {600, 70}, "ui_candies", UIStyle::FontSubheading);
    UIKit::Picture("Icon", p, {-140, 80}, {120, 120}, UIParams::IconCandy());
    offer->_amountText = UIKit::Label("Amount", p, {60, 80}, {200, 80}, "", UIStyle::FontSubheading);
    offer->_costText = UIKit::Counter("Cost", p, {-160, -50}, UIParams::IconCoin(), "", 200);
    engine::Ref<ShopCandies> self(offer);
    const UIKit::ButtonParts buy = UIKit::MakeButton("ButtonBuy", p, {-160, -170}, {260, 88}, "ui_buy", [self] {
        if (self) self->OnBuyClicked();
    });
    offer->_buyButton = buy.button;
    offer->_buyCaption = buy.caption;
    offer->_freeCaption = &UIKit::LocalLabel("FreeCaption", p, {160, -50}, {260, 60}, "ui_free", UIStyle::FontBody)->gameObject();
    offer->_costText2 = UIKit::Label("Cost2", p, {0, -240}, {10, 10}, "", UIStyle::FontMin);  // mirrors the price
    offer->_costText2->gameObject().SetActive(false);
    offer->_freeButton = UIKit::Button("ButtonFree", p, {160, -170}, {260, 88}, "ui_watch_ad", [self] {
        if (self) self->OnFreeBuyClicked();
    }, UIKit::ButtonKind::Secondary);
    return offer;
}

ShopHoney* BuildHoney(Transform& content) {
    const Vec2 centre = {-220, -280};
    engine::GameObject* root = UIKit::Box("Honey", content, centre, {400, 250});
    auto* offer = root->AddComponent<ShopHoney>();
    engine::Image* card = ShelfCard(*offer, "Card", root->transform(), {0, 0}, {400, 250});
    UIKit::Picture("Icon", card->transform(), {0, 20}, {110, 110}, UIParams::IconHoney())->raycastTarget = false;
    offer->_shelfText = UIKit::Label("Amount", card->transform(), {120, 20}, {100, 60}, "", UIStyle::FontBody);
    UIKit::LocalLabel("Caption", card->transform(), {0, -80}, {360, 50}, "ui_honey", UIStyle::FontBody);
    const Vec2 size = {640, 500};
    engine::Image* popup = PopupPanel(*offer, root->transform(), centre, size);
    Transform& p = popup->transform();
    UIKit::LocalLabel("Title", p, {0, 190}, {560, 70}, "ui_honey", UIStyle::FontSubheading);
    UIKit::Picture("Icon", p, {-100, 60}, {130, 130}, UIParams::IconHoney());
    offer->_amountText = UIKit::Label("Amount", p, {80, 60}, {180, 80}, "", UIStyle::FontSubheading);
    offer->_amountText2 = UIKit::Label("Amount2", p, {0, -22}, {300, 50}, "", UIStyle::FontBody,
                                       engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    engine::Ref<ShopHoney> self(offer);
    offer->_costText = UIKit::Counter("Cost", p, {-150, -82}, UIParams::IconCoin(), "", 200);
    offer->_buyButton = UIKit::Button("ButtonBuy", p, {-150, -185}, {260, 88}, "ui_buy", [self] {
        if (self) self->OnBuyClicked();
    });
    offer->_watchButton = UIKit::Button("ButtonWatch", p, {150, -185}, {260, 88}, "ui_watch_ad", [self] {
        if (self) self->OnButtonClicked();
    }, UIKit::ButtonKind::Secondary);
    return offer;
}

ShopUIEquippedView* BuildEquipped(Transform& content) {
    engine::Image* panel = UIKit::Panel("Equipped", content, {440, -280}, {840, 250}, UIStyle::Parchment);
    auto* view = panel->gameObject().AddComponent<ShopUIEquippedView>();
    Transform& e = panel->transform();
    UIKit::LocalLabel("Title", e, {-170, 90}, {480, 50}, "ui_equipped", UIStyle::FontBody, Left);
    const EPlayerEquipment order[4] = {EPlayerEquipment::Boots, EPlayerEquipment::Net, EPlayerEquipment::Book,
                                       EPlayerEquipment::Glass};
    const char* names[4] = {"Boots", "Net", "Book", "Glass"};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* slot = UIKit::Box(names[i], e, {-340.0f + 140.0f * i, -10}, {130, 150});
        auto* item = slot->AddComponent<ShopUIEquippedItem>();
        item->_equipment = std::make_shared<EquipmentDataObject>(order[i]);
        engine::Image* icon = UIKit::Picture("Icon", slot->transform(), {0, 20}, {90, 90}, MapArt::Get().Equipment(order[i]));
        item->_tooltip = icon->gameObject().AddComponent<TooltipOnHover>();
        item->_levelText = UIKit::Label("Level", slot->transform(), {0, -50}, {130, 40}, "", UIStyle::FontSmall);
        view->_items[static_cast<std::size_t>(i)] = item;
    }
    engine::GameObject* badge = UIKit::Box("Badge", e, {250, 10}, {300, 200});
    view->_badgeObject = badge;
    view->_badgeImage = UIKit::Picture("Image", badge->transform(), {-90, 10}, {96, 96}, nullptr);
    view->_badgeTooltip = view->_badgeImage->gameObject().AddComponent<TooltipOnHover>();
    view->_badgeLevelText = UIKit::Label("Level", badge->transform(), {50, 30}, {180, 44}, "", UIStyle::FontSmall, Left);
    view->_badgeNextText = UIKit::Label("Next", badge->transform(), {0, -75}, {300, 44}, "", UIStyle::FontMin,
                                        engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    engine::GameObject* honey = UIKit::Box("HoneyHeld", e, {300, 90}, {180, 60});
    view->_honeyObject = honey;
    UIKit::Picture("Icon", honey->transform(), {-50, 0}, {48, 48}, UIParams::IconHoney());
    view->_honeyText = UIKit::Label("Amount", honey->transform(), {30, 0}, {110, 48}, "", UIStyle::FontSmall, Left);
    return view;
}

}  // namespace

void BuildShopScreen(Transform& table) {
    engine::GameObject* root = UIKit::Stretched("Shop", table);
    root->AddComponent<ShopScreen>();
    auto* manager = root->AddComponent<ShopUIManager>();
    engine::Image* back = UIKit::Panel("Content", root->transform(), {0, 0}, {1880, 1040}, UIStyle::Cream);
    manager->_shopCanvas = &back->gameObject();
    Transform& content = back->transform();
    UIKit::LocalLabel("Title", content, {0, 450}, {600, 80}, "ui_shop", UIStyle::FontHeading);
    engine::Button* backButton = UIKit::Button("ButtonBack", content, {-780, 450}, {240, 80}, "ui_back", nullptr,
                                               UIKit::ButtonKind::Secondary);
    backButton->gameObject().AddComponent<BtnBackToMap>();
    auto* money = UIKit::Counter("Money", content, {560, 450}, UIParams::IconCoin(), "", 240);
    money->gameObject().AddComponent<MoneyUIController>()->_text = money;
    auto* candies = UIKit::Counter("Candies", content, {800, 450}, UIParams::IconCandy(), "", 200);
    candies->gameObject().AddComponent<CandyUIController>()->_text = candies;
    for (std::size_t i = 0; i < kShelf.size(); ++i) manager->_items[i] = BuildItem(content, kShelf[i]);
    manager->_shopCandies = BuildCandies(content);
    manager->_shopHoney = BuildHoney(content);
    manager->_equippedView = BuildEquipped(content);
    engine::Ref<ShopUIManager> self(manager);
    UIKit::OnLanguageChange(*root, [self] {
        if (self) ShopUIManager::Refresh();
    });
}
