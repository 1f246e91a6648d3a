/*
 * Fills the shop's views with current values and opens or closes the screen. The static methods of
 * ShopUIManager reach the live manager through With or Read, and its Refresh passes the call down
 * to the offers and the equipped view. ShopScreen switches the root object while the manager
 * switches the content panel beneath it, so both must be active for IsOpen to be true.
 */
#include "game/shop/ShopUIManager.h"

#include "game/player/PlayerData.h"
#include "game/shop/EquipmentDataObject.h"
#include "game/shop/ShopItem.h"
#include "game/tournament/TournamentManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/TooltipOnHover.h"
#include "game/widgets/UIParams.h"

void ShopUIEquippedItem::Refresh() {
    if (!_equipment) return;
    const int level = PlayerData::GetEquipmentLevel(_equipment->Type());
    if (_levelText) _levelText->SetText(UIKit::Format("ui_level_n", {std::to_string(level)}));
    // Below the maximum the description index is level - 1, floored at 0: level 3 asks for 2,
    // levels 1 and 0 both ask for 0.
    if (_tooltip)
        _tooltip->SetCurrentText(level < _equipment->MaxLevel() ? _equipment->GetLevelUpDescription(std::max(level - 1, 0))
                                                                : _equipment->MaxLevelDescription());
}

void ShopUIEquippedView::Refresh() {
    for (auto& item : _items)
        if (item) item->Refresh();
    const int badge = PlayerData::BadgeLevel();
    if (_badgeObject) _badgeObject->SetActive(badge > 0);
    if (_badgeImage) _badgeImage->sprite = UIParams::GetBadgeSprite(badge);
    if (_badgeLevelText) _badgeLevelText->SetText(UIKit::Format("tips10", {std::to_string(badge)}));
    // The keys run downwards: badge 1 takes tips9, badge 4 takes tips6; outside 1 to 4 the old key
    // stays.
    static const char* const kBadgeTips[4] = {"tips9", "tips8", "tips7", "tips6"};
    if (_badgeTooltip && badge >= 1 && badge <= 4) _badgeTooltip->_tooltipKey = kBadgeTips[badge - 1];
    const int nextRank = TournamentManager::GetNextBadgeRank();
    if (_badgeNextText) _badgeNextText->SetText(nextRank > 0 ? UIKit::Format("badgenextrank", {std::to_string(nextRank)}) : "");
    if (_honeyObject) _honeyObject->SetActive(PlayerData::Honey() > 0);
    if (_honeyText) _honeyText->SetText(UIKit::FormatText("x {0}", {std::to_string(PlayerData::Honey())}));
}

void ShopUIManager::Initialize() {
    With([](auto& shop) {
        if (shop._shopCanvas) shop._shopCanvas->SetActive(false);
    });
}

void ShopUIManager::Open() {
    With([](auto& shop) {
        if (shop._shopCanvas) shop._shopCanvas->SetActive(true);
        Refresh();
    });
}

void ShopUIManager::Close() {
    With([](auto& shop) {
        if (shop._shopCanvas) shop._shopCanvas->SetActive(false);
    });
}

bool ShopUIManager::IsOpen() {
    // With no live manager the answer is false.
    return Read([](const auto& shop) { return shop._shopCanvas && shop._shopCanvas->activeInHierarchy(); }, false);
}

void ShopUIManager::Refresh() {
    With([](auto& shop) {
        for (auto& item : shop._items)
            if (item) item->Refresh();
        if (shop._shopCandies) shop._shopCandies->Refresh();
        if (shop._shopHoney) shop._shopHoney->Refresh();
        if (shop._equippedView) shop._equippedView->Refresh();
    });
}

void ShopScreen::OpenScreen() {
    // Root first, so the content is active in the hierarchy by the time Open refreshes it;
    // CloseScreen goes in reverse.
    gameObject().SetActive(true);
    ShopUIManager::Open();
}

void ShopScreen::CloseScreen() {
    ShopUIManager::Close();
    gameObject().SetActive(false);
}
