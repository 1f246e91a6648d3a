/*
 * Shows what the next level of a piece of equipment brings and chooses which of the paid, video
 * and grey buttons stands in the popup. The choice rests on the level, the money, the badge and
 * whether a video can be offered. The book's panel runs the common refresh first, then adjusts the
 * result and adds a row of chances for each rarity. Its arrows change currMap and redraw only the
 * destination's name and chances, using the top level stored by the last full refresh.
 */
#include "game/shop/ShopItemInfoPanel.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include <algorithm>

#include "game/ads/AdsBridge.h"
#include "game/localization/LocalInit.h"
#include "game/map/DestinationDataObject.h"
#include "game/player/PlayerData.h"
#include "game/shop/BookChances.h"
#include "game/shop/EquipmentDataObject.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/TooltipOnHover.h"
#include "game/widgets/UIParams.h"

namespace {

// An unset reference is skipped in both helpers, so the button logic below can name buttons that a
// panel does not have.
void Show(const engine::Ref<engine::Button>& b, bool shown) {
    if (b) b->gameObject().SetActive(shown);
}
void Pressable(const engine::Ref<engine::Button>& b, bool pressable) {
    if (b) b->SetInteractable(pressable);
}

std::string Percent(float chance) {
    char buffer[32];
    // Chances are fractions of 1: 0.125 is shown as 12.50%.
    std::snprintf(buffer, sizeof buffer, "%.2f%%", static_cast<double>(chance) * 100.0);
    return buffer;
}

// The common chance comes from a float subtraction, which can leave a tiny remainder where 0 is
// meant; an exact comparison would then keep its row visible.
bool NearZero(float v) { return std::fabs(v) <= std::numeric_limits<float>::epsilon(); }

}  // namespace

void ShopItemInfoPanelBadge::Refresh(int currentLevel) {
    // currentLevel doubles as the badge level required, so the colour, the sprite and the tooltip
    // all follow from the one number.
    if (_background) _background->color = PlayerData::BadgeLevel() < currentLevel ? _negativeColor : _positiveColor;
    if (_badgeImage) _badgeImage->sprite = UIParams::GetBadgeSprite(currentLevel);
    if (_tooltip) _tooltip->SetCurrentText(UIKit::Format(_tooltipFormat, {std::to_string(currentLevel)}));
}

void ShopItemInfoPanel::Refresh(const EquipmentDataObject& equipment) {
    const int level = PlayerData::GetEquipmentLevel(equipment.Type());
    const int cost = equipment.GetLevelUpCost(level);
    if (_title) _title->SetText(equipment.Name());
    if (_description) _description->SetText(equipment.Description());
    const bool atMax = level >= equipment.MaxLevel();
    if (_upgradeBlock) _upgradeBlock->SetActive(!atMax);
    if (_noUpgradeBlock) _noUpgradeBlock->SetActive(atMax);
    // There is no next step at the top level and cost is −1, so this returns before the price and
    // the buttons are worked out.
    if (atMax) {
        if (_maxLevelText) _maxLevelText->SetText(equipment.MaxLevelDescription());
        return;
    }
    const int money = PlayerData::Money();
    if (_levelUpDescription) _levelUpDescription->SetText(equipment.GetLevelUpDescription(level));
    if (_costText) {
        _costText->SetText(std::to_string(cost));
        _costText->color = money < cost ? UIParams::ColorTextNegative() : UIParams::ColorTextPositive();
    }
    const bool canPay = money >= cost;
    // The video level-up needs an advertisement host; without one the paid button stays, greyed
    // when the money is short.
    const bool offersVideo = _freeLevelUpButton && AdsBridge::CanShowRewarded();
    if (!offersVideo) Show(_freeLevelUpButton, false);
    // Without a badge requirement only money decides. With a price of 500, 500 coins show the paid
    // button, while 499 show the video in its place, or the paid button greyed when no video can
    // be offered.
    if (!_badge) {
        if (offersVideo) {
            Show(_levelUpButton, canPay);
            Pressable(_levelUpButton, true);
            Show(_freeLevelUpButton, !canPay);
        } else {
            Show(_levelUpButton, true);
            Pressable(_levelUpButton, canPay);
        }
        Show(_greyLevelUpButton, false);
        return;
    }
    _badge->Refresh(level);
    const bool badgeTooLow = PlayerData::BadgeLevel() < level;
    bool greyShown = false;
    // A level-up that cannot be had now: the grey button where there is one, else the paid
    // button shown but not pressable.
    const auto refuse = [&] {
        if (_greyLevelUpButton) {
            Show(_levelUpButton, false);
            greyShown = true;
        } else {
            Show(_levelUpButton, true);
            Pressable(_levelUpButton, false);
        }
    };
    if (!offersVideo) {
        if (!canPay || badgeTooLow) {
            refuse();
        } else {
            Show(_levelUpButton, true);
            Pressable(_levelUpButton, true);
        }
    } else if (badgeTooLow) {
        // A video stands in for missing coins but not for a missing badge, so it is withdrawn here
        // even when the player cannot pay.
        Show(_freeLevelUpButton, false);
        refuse();
    } else {
        Show(_levelUpButton, canPay);
        Pressable(_levelUpButton, true);
        Show(_freeLevelUpButton, !canPay);
    }
    Show(_greyLevelUpButton, greyShown);
}

void ChanceInfoItemController::Refresh(float current, float next, bool atMax) {
    // Both values have to be zero. A rarity that first appears at the next level keeps its row and
    // shows 0.00% beside the coming chance.
    const bool hidden = NearZero(current) && NearZero(next);
    gameObject().SetActive(!hidden);
    if (hidden) return;
    if (_currentText) _currentText->SetText(Percent(current));
    if (_nextText) _nextText->SetText(Percent(next));
    if (_nextParent) _nextParent->SetActive(!atMax);
}

void ShopBookInfoPanel::Refresh(const EquipmentDataObject& equipment) {
    // Has to run first: at the top level it hides the upgrade block, which holds good for other
    // equipment but is reversed below to keep the book's block in view. It also returns there
    // before writing the level-up description, so that text is filled in below.
    ShopItemInfoPanel::Refresh(equipment);
    if (_noUpgradeBlock) _noUpgradeBlock->SetActive(false);
    if (_upgradeBlock) _upgradeBlock->SetActive(true);
    // Stored for the arrows, which call RefreshChances without the equipment at hand; it must be
    // set before the call at the end.
    _maxLevel = equipment.MaxLevel();
    const int level = PlayerData::BookLevel();
    const bool atMax = level >= _maxLevel;
    if (_costBlock) _costBlock->SetActive(!atMax);
    if (atMax && _levelUpDescription) _levelUpDescription->SetText(equipment.MaxLevelDescription());
    if (_currentLevelText)
        _currentLevelText->SetText(UIKit::FormatText(atMax ? "{0}: {1}(MAX)" : "{0}: {1}",
                                                     {LocalInit::Get("shopbook_chance_level"), std::to_string(level)}));
    if (_nextLevelParent) _nextLevelParent->SetActive(!atMax);
    if (_nextLevelText)
        _nextLevelText->SetText(UIKit::FormatText("{0}: {1}", {LocalInit::Get("shopbook_chance_next_level"),
                                                                std::to_string(level + 1)}));
    RefreshChances();
}

void ShopBookInfoPanel::RefreshChances() {
    if (const auto destination = DestinationDataObject::Get(currMap); destination && _destinationText)
        UIKit::SetKey(*_destinationText, destination->NameKey());
    const int level = PlayerData::BookLevel();
    // A _maxLevel of 0 counts as not known yet, and the level is then not treated as the top one.
    const bool atMax = _maxLevel > 0 && level >= _maxLevel;
    const RarityChances now = BookChances::CalculateGachaChances(level)[currMap];
    // At the top level the current chances are asked for again, so no level beyond the last is
    // looked up.
    const RarityChances next = BookChances::CalculateGachaChances(atMax ? level : level + 1)[currMap];
    // Both arrays and the _chances rows share one order, from common to legendary; change them
    // together.
    const float nowValues[5] = {BookChances::CommonChance(now), now.Uncommon, now.Rare, now.Epic, now.Legendary};
    const float nextValues[5] = {BookChances::CommonChance(next), next.Uncommon, next.Rare, next.Epic, next.Legendary};
    for (std::size_t r = 0; r < 5; ++r)
        if (_chances[r]) _chances[r]->Refresh(nowValues[r], nextValues[r], atMax);
}

void ShopBookInfoPanel::OnLeftArrowClicked() {
    const auto& all = DestinationDataObject::All();
    const auto it = std::find(all.begin(), all.end(), currMap);
    const std::size_t i = it == all.end() ? 0 : static_cast<std::size_t>(it - all.begin());
    // Adding size − 1 steps back without taking an unsigned 0 below zero: with five destinations,
    // index 0 goes to 4. A currMap not in the list counts as index 0 and so also moves to the
    // last.
    currMap = all[(i + all.size() - 1) % all.size()];
    RefreshChances();
}

void ShopBookInfoPanel::OnRightArrowClicked() {
    const auto& all = DestinationDataObject::All();
    const auto it = std::find(all.begin(), all.end(), currMap);
    const std::size_t i = it == all.end() ? 0 : static_cast<std::size_t>(it - all.begin());
    // Wraps from the last destination to the first; a currMap not in the list counts as index 0
    // and moves to the second.
    currMap = all[(i + 1) % all.size()];
    RefreshChances();
}
