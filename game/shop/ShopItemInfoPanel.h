#pragma once
// The popup of an equipment offer: what it is, what its next level gives and its price, or the
// max-level text; the boots' popup also shows the badge their next pair needs.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bugs/RarityChances.h"
#include "game/economy/EDestinationName.h"

class EquipmentDataObject;
class ShopItem;
class TooltipOnHover;

class ShopItemInfoPanelBadge : public engine::Component {
public:
    // The badge the boots' next level needs, on a panel at `centre` of `parent`.
    static ShopItemInfoPanelBadge* Build(engine::Transform& parent, engine::Vec2 centre);
    void Refresh(int currentLevel);

private:
    void BuildViews(engine::Image& back);

    engine::Ref<engine::Image> _background, _badgeImage;
    engine::Ref<TooltipOnHover> _tooltip;
    std::string _tooltipFormat;  // a language key with one "{0}" for the level
    engine::Color _negativeColor = engine::Color::Black();
    engine::Color _positiveColor = engine::Color::White();
};

class ShopItemInfoPanel : public engine::Component {
public:
    // The popup's content on `popup` (`size`): title, description, what the next level gives,
    // its price and buttons, or the max-level text; with `badge` the badge block and a grey
    // button in place of the video one.
    static ShopItemInfoPanel* Build(engine::Transform& popup, engine::Vec2 size, ShopItem& item, bool badge);
    virtual void Refresh(const EquipmentDataObject& equipment);

protected:
    // `blockX` and `width`: where the upgrade and max-level blocks sit.
    void BuildViews(engine::Transform& popup, engine::Vec2 size, ShopItem& item, bool badge, float blockX, float width);

    engine::Ref<engine::Text> _title, _description;
    engine::Ref<engine::GameObject> _upgradeBlock, _noUpgradeBlock, _costBlock;
    engine::Ref<engine::Text> _levelUpDescription, _costText, _maxLevelText;
    engine::Ref<engine::Button> _levelUpButton, _greyLevelUpButton, _freeLevelUpButton;
    engine::Ref<ShopItemInfoPanelBadge> _badge;
};

// One row of the book's chance table: the chance now and at the next level.
class ChanceInfoItemController : public engine::Component {
public:
    static ChanceInfoItemController* Build(engine::Transform& parent, int rarity, engine::Vec2 centre, engine::Vec2 size);
    void Refresh(float current, float next, bool atMax);

private:
    void BuildViews(int rarity);

    engine::Ref<engine::Text> _currentText, _nextText;
    engine::Ref<engine::GameObject> _nextParent;
};

class ShopBookInfoPanel : public ShopItemInfoPanel {
public:
    // The book's popup: the equipment's blocks on the left, the chance table on the right.
    static ShopBookInfoPanel* Build(engine::Transform& popup, engine::Vec2 size, ShopItem& item);

    void Refresh(const EquipmentDataObject& equipment) override;
    void RefreshChances();
    void OnLeftArrowClicked();
    void OnRightArrowClicked();

private:
    void BuildChances(engine::Transform& popup);

    engine::Ref<engine::Text> _destinationText, _currentLevelText, _nextLevelText;
    engine::Ref<engine::GameObject> _nextLevelParent;
    std::array<engine::Ref<ChanceInfoItemController>, 5> _chances;  // Common .. Legendary
    EDestinationName currMap = EDestinationName::Farm;
    int _maxLevel = 0;
};
