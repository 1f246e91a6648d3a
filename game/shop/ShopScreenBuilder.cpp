/*
 * Builds the shop screen's object tree and hands the finished parts to the components that later
 * refresh them. ShopUIManager::Build creates the root, and its BuildViews lays out the header, the
 * shelf and the bottom row. Each offer's Build adds its component to a new box first, then
 * BuildViews fills in that component's fields and calls the ShopPopupOffer helpers for the card
 * and the popup. Many labels start empty, since their text is written by Refresh. The button
 * callbacks made here hold an engine::Ref and do nothing when it is empty.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/ui/LineLayout.h"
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

using engine::LineLayout;
using engine::Transform;
using engine::Vec2;
constexpr auto Left = engine::TextAnchor::MiddleLeft;

// The content panel and its lines: the header, the shelf of equipment and the bottom row.
constexpr Vec2 kContentSize = {1880, 1040};
// Centres measured from the middle of the content panel, upwards positive. With the heights used
// below, the header spans 410 to 490, the shelf -80 to 340 and the bottom row -405 to -155, which
// leaves gaps of 70 and 75; a taller row has to fit into those.
constexpr float kHeaderY = 450, kShelfY = 130, kBottomY = -280;
// Four items, three gaps of 40 and two paddings of 80 make 1600 + 120 + 160 = 1880, exactly the
// content's width, so a wider item or a fifth one would not fit.
constexpr Vec2 kShelfItem = {400, 420};
constexpr float kBottomHeight = 250;

// Binds a ShopItem method to a button. The Ref is captured by value and checked at the press, not
// when the button is built.
template <class F>
std::function<void()> Call(engine::Ref<ShopItem> item, F fn) {
    return [item, fn] {
        if (item) (item.Get()->*fn)();
    };
}

// Only the picture is tinted with the disabled colour; the button itself stays active, so a press
// on it still runs onClick.
engine::Button* GreyButton(std::string_view name, Transform& parent, Vec2 centre, Vec2 size, std::string_view key,
                           std::function<void()> onClick) {
    engine::Button* b = UIKit::Button(name, parent, centre, size, key, std::move(onClick), UIKit::ButtonKind::Primary);
    if (auto* image = b->gameObject().GetComponent<engine::Image>()) image->color = UIStyle::Disabled;
    return b;
}

struct Shelf {
    EPlayerEquipment type;
    const char* name;
};
// The order here is the order on the shelf and in ShopUIManager::_items, which has four places, so
// both sizes have to change together.
constexpr std::array<Shelf, 4> kShelf = {{{EPlayerEquipment::Boots, "ItemBoots"},
                                          {EPlayerEquipment::Book, "ItemBook"},
                                          {EPlayerEquipment::Glass, "ItemGlass"},
                                          {EPlayerEquipment::Net, "ItemNet"}}};

}  // namespace

// ---- the equipment popups ----------------------------------------------------------------------

ShopItemInfoPanel* ShopItemInfoPanel::Build(Transform& popup, Vec2 size, ShopItem& item, bool badge) {
    auto* info = popup.gameObject().AddComponent<ShopItemInfoPanel>();
    info->BuildViews(popup, size, item, badge, 0, size.x - 80);
    return info;
}

// Adds no component itself, so ShopBookInfoPanel can run it on its own instance with a narrower
// block. Title and description hang from the top edge while the blocks keep a fixed height at y
// -60: in a 640 high popup the description ends at 140 and the upgrade block starts at 120, so a
// lower popup soon makes them overlap.
void ShopItemInfoPanel::BuildViews(Transform& p, Vec2 size, ShopItem& shopItem, bool badge, float blockX, float width) {
    const engine::Ref<ShopItem> item(&shopItem);
    const float top = size.y / 2;
    _title = UIKit::Label("Title", p, {0, top - 60}, {size.x - 80, 70}, "", UIStyle::FontSubheading);
    _description = UIKit::Label("Description", p, {0, top - 140}, {size.x - 80, 80}, "", UIStyle::FontSmall,
                                engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    engine::GameObject* upgrade = UIKit::Box("Upgrade", p, {blockX, -60}, {width, 360});
    _upgradeBlock = upgrade;
    Transform& u = upgrade->transform();
    _levelUpDescription = UIKit::Label("NextLevel", u, {0, 120}, {width, 100}, "", UIStyle::FontBody);
    engine::GameObject* cost = UIKit::Box("Cost", u, {0, -40}, {width, 200});
    _costBlock = cost;
    Transform& c = cost->transform();
    // The boots' popup has the badge block on the right and a grey button in place of the video one.
    const float buttonX = badge ? -120.0f : 0.0f;
    // With a badge the price and button move to x -120: the 260 wide button then spans -250 to 10,
    // clear of the 150 wide badge panel, which spans 95 to 245.
    _costText = UIKit::Counter("Price", c, {buttonX, 40}, UIParams::IconCoin(), "", 200);
    _levelUpButton = UIKit::Button("ButtonLevelUp", c, {buttonX, -60}, {260, 88}, "ui_level_up",
                                   Call(item, &ShopItem::OnLevelUpButtonClicked));
    // Without a badge buttonX is 0, so the video button lies exactly over the normal one and the
    // two must not be shown together. In the boots' popup its Ref stays empty, so code using it
    // has to test it.
    if (!badge)
        _freeLevelUpButton = UIKit::Button("ButtonFreeLevelUp", c, {0, -60}, {260, 88}, "ui_watch_ad",
                                           Call(item, &ShopItem::OnFreeLevelUpButtonClick), UIKit::ButtonKind::Secondary);
    if (badge) {
        _greyLevelUpButton = GreyButton("ButtonLevelUpGrey", c, {buttonX, -60}, {260, 88}, "ui_level_up",
                                        Call(item, &ShopItem::OnLevelUpButtonClicked));
        _badge = ShopItemInfoPanelBadge::Build(c, {170, 0});
    }
    engine::GameObject* maxBlock = UIKit::Box("NoUpgrade", p, {blockX, -60}, {width, 300});
    _noUpgradeBlock = maxBlock;
    _maxLevelText = UIKit::Label("MaxLevel", maxBlock->transform(), {0, 0}, {width, 200}, "", UIStyle::FontBody);
}

ShopItemInfoPanelBadge* ShopItemInfoPanelBadge::Build(Transform& parent, Vec2 centre) {
    engine::Image* back = UIKit::Panel("Badge", parent, centre, {150, 150});
    auto* block = back->gameObject().AddComponent<ShopItemInfoPanelBadge>();
    block->BuildViews(*back);
    return block;
}

void ShopItemInfoPanelBadge::BuildViews(engine::Image& back) {
    _background = &back;
    _negativeColor = UIStyle::Disabled;
    _positiveColor = UIStyle::Sun;
    _badgeImage = UIKit::Picture("Image", back.transform(), {0, 0}, {110, 110}, nullptr);
    _tooltipFormat = "tips10";
    _tooltip = back.gameObject().AddComponent<TooltipOnHover>();
}

ShopBookInfoPanel* ShopBookInfoPanel::Build(Transform& popup, Vec2 size, ShopItem& item) {
    auto* book = popup.gameObject().AddComponent<ShopBookInfoPanel>();
    // A block of 480 at x -270 covers -510 to -30 and the chance table of 540 at x 250 covers -20
    // to 520, both within the popup's -560 to 560. Passing false for the badge gives the book the
    // video button instead of a grey one.
    book->BuildViews(popup, size, item, false, -270, 480);
    book->BuildChances(popup);
    return book;
}

void ShopBookInfoPanel::BuildChances(Transform& p) {
    engine::Image* table = UIKit::Panel("Chances", p, {250, -60}, {540, 560}, UIStyle::Parchment);
    Transform& t = table->transform();
    engine::Ref<ShopBookInfoPanel> self(this);
    // One arrow picture serves both directions; scaling only this button's icon by -1 on x mirrors
    // it without flipping the button. MakeIconButton is used here because it hands back the icon.
    UIKit::MakeIconButton("ButtonLeft", t, {-220, 225}, {70, 70}, MapArt::Get().arrow, [self] {
        if (self) self->OnLeftArrowClicked();
    }).icon->transform().localScale = {-1, 1, 1};
    UIKit::IconButton("ButtonRight", t, {220, 225}, {70, 70}, MapArt::Get().arrow, [self] {
        if (self) self->OnRightArrowClicked();
    });
    _destinationText = UIKit::LocalLabel("Destination", t, {0, 225}, {340, 60}, "farm", UIStyle::FontBody);
    // The header columns sit at x -20 and 160, the same as the "Current" and "Next" columns inside
    // each row, so moving one means moving the other.
    _currentLevelText = UIKit::Label("CurrentLevel", t, {-20, 160}, {250, 50}, "", UIStyle::FontSmall);
    engine::GameObject* nextParent = UIKit::Box("NextLevel", t, {160, 160}, {200, 50});
    _nextLevelParent = nextParent;
    _nextLevelText = UIKit::Label("Text", nextParent->transform(), {0, 0}, {200, 50}, "", UIStyle::FontSmall);
    // A row per rarity under the header, common at the top.
    const auto rows = LineLayout::Column({0, -46}, {500, 332}).Spacing(8).Repeat(5, {500, 60});
    // Five rows of 60 and four gaps of 8 fill the 332 high column exactly, with centres at 90, 22,
    // -46, -114 and -182. Rarities count from 1 and the array from 0, so _chances[0] belongs to
    // rarity 1.
    for (std::size_t r = 0; r < rows.size(); ++r)
        _chances[r] = ChanceInfoItemController::Build(t, static_cast<int>(r) + 1, rows[r].centre, rows[r].size);
}

ChanceInfoItemController* ChanceInfoItemController::Build(Transform& parent, int rarity, Vec2 centre, Vec2 size) {
    engine::GameObject* row = UIKit::Box("Rarity" + std::to_string(rarity), parent, centre, size);
    auto* chance = row->AddComponent<ChanceInfoItemController>();
    chance->BuildViews(rarity);
    return chance;
}

void ChanceInfoItemController::BuildViews(int rarity) {
    Transform& row = transform();
    // The number is cast straight to EBugRarity, so the caller must pass one of its values;
    // BuildChances passes 1 to 5.
    UIKit::Picture("Icon", row, {-210, 0}, {48, 48}, UIParams::GetRaritySprite(static_cast<EBugRarity>(rarity)));
    _currentText = UIKit::Label("Current", row, {-20, 0}, {200, 50}, "", UIStyle::FontBody);
    engine::GameObject* next = UIKit::Box("Next", row, {160, 0}, {200, 50});
    _nextParent = next;
    _nextText = UIKit::Label("Text", next->transform(), {0, 0}, {200, 50}, "", UIStyle::FontBody,
                             engine::TextAnchor::MiddleCenter, UIStyle::Grass);
}

// ---- the offers --------------------------------------------------------------------------------

ShopItem* ShopItem::Build(Transform& content, EPlayerEquipment type, std::string_view name, Vec2 centre) {
    engine::GameObject* root = UIKit::Box(name, content, centre, kShelfItem);
    auto* item = root->AddComponent<ShopItem>();
    // The centre is passed on even though the box is already placed, because the popup needs it to
    // find the shop's middle.
    item->BuildViews(type, centre);
    return item;
}

void ShopItem::BuildViews(EPlayerEquipment type, Vec2 centre) {
    Transform& root = transform();
    _equipment = std::make_shared<EquipmentDataObject>(type);
    // Has to follow the line above, and comes before the popup, whose panel is chosen by it.
    _requireBadge = _equipment->RequiresBadge();
    Transform& c = BuildCard(root, kShelfItem)->transform();
    // Not a raycast target, so a press on the picture falls through to the card, whose Clickable
    // opens the popup.
    UIKit::Picture("Picture", c, {0, 95}, {160, 160}, MapArt::Get().Equipment(type))->raycastTarget = false;
    _nameText = UIKit::Label("Name", c, {0, -20}, {370, 50}, "", UIStyle::FontBody);
    _levelText = UIKit::Label("Level", c, {0, -70}, {370, 44}, "", UIStyle::FontSmall,
                              engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    // The price box and the max-level label occupy the same place at y -145, so only one of them
    // may be active at a time.
    engine::GameObject* notMax = UIKit::Box("Price", c, {0, -145}, {220, 70});
    _notMaxTag = notMax;
    _costText = UIKit::Counter("Cost", notMax->transform(), {0, 0}, UIParams::IconCoin(), "", 200);
    _maxTag = &UIKit::LocalLabel("Max", c, {0, -145}, {300, 60}, "ui_max_level", UIStyle::FontBody,
                                 engine::TextAnchor::MiddleCenter, UIStyle::Grass)->gameObject();
    engine::Image* tag = UIKit::Panel("Upgradable", c, {165, 175}, {56, 56}, UIStyle::Sun);
    tag->raycastTarget = false;
    UIKit::Label("Mark", tag->transform(), {0, 2}, {56, 56}, "!", UIStyle::FontSubheading);
    _upgradableTag = &tag->gameObject();
    const bool book = type == EPlayerEquipment::Book;
    const Vec2 size = book ? Vec2{1120, 820} : Vec2{760, 640};
    // For the net at {660, 130} the popup's local centre becomes {-660, -170}, which puts it at
    // {0, -40} in the shop.
    Transform& popup = BuildPopup(root, centre, size)->transform();
    // Either panel goes into the same field; Refresh is virtual, so a call through it reaches the
    // book's own version.
    if (book)
        _infoPanel = ShopBookInfoPanel::Build(popup, size, *this);
    else
        _infoPanel = ShopItemInfoPanel::Build(popup, size, *this, _requireBadge);
}

ShopCandies* ShopCandies::Build(Transform& content, Vec2 centre) {
    engine::GameObject* root = UIKit::Box("Candies", content, centre, {400, kBottomHeight});
    auto* offer = root->AddComponent<ShopCandies>();
    offer->BuildViews(centre);
    return offer;
}

void ShopCandies::BuildViews(Vec2 centre) {
    Transform& root = transform();
    Transform& card = BuildCard(root, {400, kBottomHeight})->transform();
    UIKit::Picture("Icon", card, {-90, 20}, {110, 110}, UIParams::IconCandy())->raycastTarget = false;
    _shelfText = UIKit::Label("Amount", card, {70, 20}, {160, 70}, "", UIStyle::FontSubheading);
    UIKit::LocalLabel("Caption", card, {0, -80}, {360, 50}, "ui_candies", UIStyle::FontBody);
    const Vec2 size = {kPopupWidth, 520};
    Transform& p = BuildPopup(root, centre, size)->transform();
    UIKit::LocalLabel("Title", p, {0, 200}, {600, 70}, "ui_candies", UIStyle::FontSubheading);
    UIKit::Picture("Icon", p, {-140, 80}, {120, 120}, UIParams::IconCandy());
    _amountText = UIKit::Label("Amount", p, {60, 80}, {200, 80}, "", UIStyle::FontSubheading);
    // The purchase and the video side by side, each price or caption above its button.
    const std::vector<float> columns = ButtonColumns(kPopupWidth, kButtonGap, 2);
    // The amount and the background are kept separately, which lets the price be rewritten and the
    // whole counter be switched off.
    const UIKit::CounterParts cost = UIKit::MakeCounter("Cost", p, {columns[0], -50}, UIParams::IconCoin(), "", 200);
    _costText = cost.amount;
    _costCounter = &cost.back->gameObject();
    engine::Ref<ShopCandies> self(this);
    const UIKit::ButtonParts buy = UIKit::MakeButton("ButtonBuy", p, {columns[0], -170}, kButtonSize, "ui_buy", [self] {
        if (self) self->OnBuyClicked();
    });
    _buyButton = buy.button;
    _buyCaption = buy.caption;
    _freeCaption = &UIKit::LocalLabel("FreeCaption", p, {columns[1], -50}, {260, 60}, "ui_free", UIStyle::FontBody)->gameObject();
    _costText2 = UIKit::Label("Cost2", p, {0, -240}, {10, 10}, "", UIStyle::FontMin);  // mirrors the price
    _costText2->gameObject().SetActive(false);
    _freeButton = UIKit::Button("ButtonFree", p, {columns[1], -170}, kButtonSize, "ui_watch_ad", [self] {
        if (self) self->OnFreeBuyClicked();
    }, UIKit::ButtonKind::Secondary);
}

ShopHoney* ShopHoney::Build(Transform& content, Vec2 centre) {
    engine::GameObject* root = UIKit::Box("Honey", content, centre, {400, kBottomHeight});
    auto* offer = root->AddComponent<ShopHoney>();
    offer->BuildViews(centre);
    return offer;
}

void ShopHoney::BuildViews(Vec2 centre) {
    Transform& root = transform();
    Transform& card = BuildCard(root, {400, kBottomHeight})->transform();
    UIKit::Picture("Icon", card, {0, 20}, {110, 110}, UIParams::IconHoney())->raycastTarget = false;
    _shelfText = UIKit::Label("Amount", card, {120, 20}, {100, 60}, "", UIStyle::FontBody);
    UIKit::LocalLabel("Caption", card, {0, -80}, {360, 50}, "ui_honey", UIStyle::FontBody);
    const Vec2 size = {kPopupWidth, 500};
    Transform& p = BuildPopup(root, centre, size)->transform();
    UIKit::LocalLabel("Title", p, {0, 190}, {560, 70}, "ui_honey", UIStyle::FontSubheading);
    UIKit::Picture("Icon", p, {-100, 60}, {130, 130}, UIParams::IconHoney());
    _amountText = UIKit::Label("Amount", p, {80, 60}, {180, 80}, "", UIStyle::FontSubheading);
    _amountText2 = UIKit::Label("Amount2", p, {0, -22}, {300, 50}, "", UIStyle::FontBody,
                                engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    engine::Ref<ShopHoney> self(this);
    const std::vector<float> columns = ButtonColumns(kPopupWidth, kButtonGap, 2);
    const UIKit::CounterParts cost = UIKit::MakeCounter("Cost", p, {columns[0], -82}, UIParams::IconCoin(), "", 200);
    _costText = cost.amount;
    _costCounter = &cost.back->gameObject();
    _buyButton = UIKit::Button("ButtonBuy", p, {columns[0], -185}, kButtonSize, "ui_buy", [self] {
        if (self) self->OnBuyClicked();
    });
    _watchButton = UIKit::Button("ButtonWatch", p, {columns[1], -185}, kButtonSize, "ui_watch_ad", [self] {
        if (self) self->OnButtonClicked();
    }, UIKit::ButtonKind::Secondary);
}

// ---- what is equipped --------------------------------------------------------------------------

ShopUIEquippedView* ShopUIEquippedView::Build(Transform& content, Vec2 centre, Vec2 size) {
    engine::Image* panel = UIKit::Panel("Equipped", content, centre, size, UIStyle::Parchment);
    auto* view = panel->gameObject().AddComponent<ShopUIEquippedView>();
    view->BuildViews(size);
    return view;
}

void ShopUIEquippedView::BuildViews(Vec2 size) {
    Transform& e = transform();
    UIKit::LocalLabel("Title", e, {-170, 90}, {480, 50}, "ui_equipped", UIStyle::FontBody, Left);
    // Runs in step with the names below and with the four slots; it differs from the shelf, where
    // the book and glass come before the net.
    const EPlayerEquipment order[4] = {EPlayerEquipment::Boots, EPlayerEquipment::Net, EPlayerEquipment::Book,
                                       EPlayerEquipment::Glass};
    const char* names[4] = {"Boots", "Net", "Book", "Glass"};
    // Four slots from the panel's left edge.
    const auto slots = LineLayout::Row({0, -10}, {size.x, 150}).Padding(15).Spacing(10).Repeat(4, {130, 150});
    // At a width of 840 the slot centres are -340, -200, -60 and 80: the first starts 15 in from
    // the left edge at -420, and each step is 130 + 10.
    for (std::size_t i = 0; i < slots.size(); ++i)
        _items[i] = ShopUIEquippedItem::Build(e, order[i], names[i], slots[i].centre, slots[i].size);
    engine::GameObject* badge = UIKit::Box("Badge", e, {250, 10}, {300, 200});
    _badgeObject = badge;
    _badgeImage = UIKit::Picture("Image", badge->transform(), {-90, 10}, {96, 96}, nullptr);
    _badgeTooltip = _badgeImage->gameObject().AddComponent<TooltipOnHover>();
    _badgeLevelText = UIKit::Label("Level", badge->transform(), {50, 30}, {180, 44}, "", UIStyle::FontSmall, Left);
    _badgeNextText = UIKit::Label("Next", badge->transform(), {0, -75}, {300, 44}, "", UIStyle::FontMin,
                                  engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    // Picture and amount hang under one box, so Refresh can hide both with a single SetActive when
    // no honey is held.
    engine::GameObject* honey = UIKit::Box("HoneyHeld", e, {300, 90}, {180, 60});
    _honeyObject = honey;
    UIKit::Picture("Icon", honey->transform(), {-50, 0}, {48, 48}, UIParams::IconHoney());
    _honeyText = UIKit::Label("Amount", honey->transform(), {30, 0}, {110, 48}, "", UIStyle::FontSmall, Left);
}

ShopUIEquippedItem* ShopUIEquippedItem::Build(Transform& parent, EPlayerEquipment type, std::string_view name,
                                              Vec2 centre, Vec2 size) {
    engine::GameObject* slot = UIKit::Box(name, parent, centre, size);
    auto* item = slot->AddComponent<ShopUIEquippedItem>();
    item->BuildViews(type, size);
    return item;
}

void ShopUIEquippedItem::BuildViews(EPlayerEquipment type, Vec2 size) {
    _equipment = std::make_shared<EquipmentDataObject>(type);
    engine::Image* icon = UIKit::Picture("Icon", transform(), {0, 20}, {90, 90}, MapArt::Get().Equipment(type));
    _tooltip = icon->gameObject().AddComponent<TooltipOnHover>();
    _levelText = UIKit::Label("Level", transform(), {0, -50}, {size.x, 40}, "", UIStyle::FontSmall);
}

// ---- the screen --------------------------------------------------------------------------------

ShopUIManager* ShopUIManager::Build(Transform& table) {
    engine::GameObject* root = UIKit::Stretched("Shop", table);
    // The screen and the manager share the root, which ShopScreen switches as a whole; the manager
    // switches only the "Content" panel below it.
    root->AddComponent<ShopScreen>();
    auto* manager = root->AddComponent<ShopUIManager>();
    manager->BuildViews(*root);
    return manager;
}

void ShopUIManager::BuildViews(engine::GameObject& root) {
    engine::Image* back = UIKit::Panel("Content", root.transform(), {0, 0}, kContentSize, UIStyle::Cream);
    _shopCanvas = &back->gameObject();
    Transform& content = back->transform();
    // The header: the back button on the left, the title in the middle, the counters on the right.
    const auto header = [](LineLayout::Align justify) {
        return LineLayout::Row({0, kHeaderY}, {kContentSize.x, 80}).Padding(40).Spacing(20).Justify(justify);
    };
    UIKit::LocalLabel("Title", content, {0, kHeaderY}, {600, 80}, "ui_shop", UIStyle::FontHeading);
    const Vec2 backAt = header(LineLayout::Align::Start).Place({{{240, 80}}})[0].centre;
    engine::Button* backButton = UIKit::Button("ButtonBack", content, backAt, {240, 80}, "ui_back", nullptr,
                                               UIKit::ButtonKind::Secondary);
    backButton->gameObject().AddComponent<BtnBackToMap>();
    // Packed against the right edge: 900 is the end after padding, so candies at 200 wide sit at x
    // 800 and money at 240 wide at x 560.
    const auto counters = header(LineLayout::Align::End).Place({{{240, 80}}, {{200, 80}}});
    auto* money = UIKit::Counter("Money", content, counters[0].centre, UIParams::IconCoin(), "", counters[0].size.x);
    money->gameObject().AddComponent<MoneyUIController>()->_text = money;
    auto* candies = UIKit::Counter("Candies", content, counters[1].centre, UIParams::IconCandy(), "", counters[1].size.x);
    candies->gameObject().AddComponent<CandyUIController>()->_text = candies;
    // The shelf: the four pieces of equipment side by side.
    const auto shelf = LineLayout::Row({0, kShelfY}, {kContentSize.x, kShelfItem.y}).Padding(80).Spacing(40);
    const auto places = shelf.Repeat(static_cast<int>(kShelf.size()), kShelfItem);
    for (std::size_t i = 0; i < kShelf.size(); ++i)
        _items[i] = ShopItem::Build(content, kShelf[i].type, kShelf[i].name, places[i].centre);
    // The bottom row: candies, honey, and the equipped view taking the rest.
    const auto bottom = LineLayout::Row({0, kBottomY}, {kContentSize.x, kBottomHeight})
                            .Padding(80)
                            .Spacing(40)
                            .Place({{{400, kBottomHeight}}, {{400, kBottomHeight}}, {{0, kBottomHeight}, 1}});
    // The third place has width 0 and a weight of 1, so it grows into what is left: 1720 - 400 -
    // 400 - 2 * 40 = 840, centred at x 440.
    _shopCandies = ShopCandies::Build(content, bottom[0].centre);
    _shopHoney = ShopHoney::Build(content, bottom[1].centre);
    _equippedView = ShopUIEquippedView::Build(content, bottom[2].centre, bottom[2].size);
    engine::Ref<ShopUIManager> self(this);
    // Texts formatted in Refresh, such as the level lines, keep the old language until it runs
    // again, so a language change refreshes the whole shop. The Ref is only a test that this
    // manager still exists; Refresh itself is static.
    UIKit::OnLanguageChange(root, [self] {
        if (self) ShopUIManager::Refresh();
    });
}

void BuildShopScreen(Transform& table) { ShopUIManager::Build(table); }
