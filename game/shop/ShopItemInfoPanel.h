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
class TooltipOnHover;

class ShopItemInfoPanelBadge : public engine::Component {
public:
    engine::Ref<engine::Image> _background, _badgeImage;
    engine::Ref<TooltipOnHover> _tooltip;
    std::string _tooltipFormat;  // a language key with one "{0}" for the level
    engine::Color _negativeColor = engine::Color::Black();
    engine::Color _positiveColor = engine::Color::White();

    void Refresh(int currentLevel);
};

class ShopItemInfoPanel : public engine::Component {
public:
    engine::Ref<engine::Text> _title, _description;
    engine::Ref<engine::GameObject> _upgradeBlock, _noUpgradeBlock;
    engine::Ref<engine::Text> _levelUpDescription, _costText, _maxLevelText;
    engine::Ref<engine::Button> _levelUpButton, _greyLevelUpButton, _freeLevelUpButton;
    engine::Ref<ShopItemInfoPanelBadge> _badge;

    virtual void Refresh(const EquipmentDataObject& equipment);
};

// One row of the book's chance table: the chance now and at the next level.
class ChanceInfoItemController : public engine::Component {
public:
    engine::Ref<engine::Text> _currentText, _nextText;
    engine::Ref<engine::GameObject> _nextParent;
    void Refresh(float current, float next, bool atMax);
};

class ShopBookInfoPanel : public ShopItemInfoPanel {
public:
    engine::Ref<engine::Text> _destinationText, _currentLevelText, _nextLevelText;
    engine::Ref<engine::GameObject> _nextLevelParent, _costButtonObject;
    std::array<engine::Ref<ChanceInfoItemController>, 5> _chances;  // Common .. Legendary
    EDestinationName currMap = EDestinationName::Farm;
    int _maxLevel = 0;

    void Refresh(const EquipmentDataObject& equipment) override;
    void RefreshChances();
    void OnLeftArrowClicked();
    void OnRightArrowClicked();

};
