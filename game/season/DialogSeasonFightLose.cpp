#include "game/season/DialogSeasonFightLose.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsBridge.h"
#include "game/season/SeasonInfoController.h"
#include "game/uikit/UIKit.h"

void DialogSeasonFightLose::Open(int moneyLose, int winStreak) {
    gameObject().SetActive(true);
    if (_winStreakText) {
        _winStreakText->gameObject().SetActive(winStreak > 1);
        if (winStreak > 1) _winStreakText->SetText(SeasonInfoController::StreakText(winStreak));
    }
    if (_moneyLoseText) _moneyLoseText->SetText("-" + std::to_string(moneyLose));
    // Trying again is paid by a video: without an advertisement host only giving up is left.
    const bool ad = AdsBridge::CanShowRewarded();
    // Without one the box says how the season goes on, and its one button carries on rather
    // than "gives up" a choice the player never had.
    if (_confirmButton) _confirmButton->gameObject().SetActive(ad);
    if (_retryInfoText) UIKit::SetKey(*_retryInfoText, ad ? "ui_season_lose_info" : "ui_season_lose_plain");
    if (_cancelButton) {
        engine::RectTransform& rect = UIKit::Rect(_cancelButton->gameObject());
        rect.SetAnchoredPosition({ad ? 210.0f : 0.0f, rect.anchoredPosition().y});
        if (_cancelCaption) UIKit::SetKey(*_cancelCaption, ad ? "ui_give_up" : "ui_continue");
    }
    if (_animator) _animator->SetTrigger("Open");
}

void DialogSeasonFightLose::Close() {
    if (_animator) _animator->SetTrigger("Close");
    gameObject().SetActive(false);
}
