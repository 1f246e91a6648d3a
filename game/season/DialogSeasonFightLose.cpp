#include "game/season/DialogSeasonFightLose.h"

#include "engine/core/GameObject.h"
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
    if (_confirmButton) _confirmButton->gameObject().SetActive(ad);
    if (_retryInfoText) _retryInfoText->gameObject().SetActive(ad);
    if (_cancelButton) {
        engine::RectTransform& rect = UIKit::Rect(_cancelButton->gameObject());
        rect.SetAnchoredPosition({ad ? 210.0f : 0.0f, rect.anchoredPosition().y});
    }
    if (_animator) _animator->SetTrigger("Open");
}

void DialogSeasonFightLose::Close() {
    if (_animator) _animator->SetTrigger("Close");
    gameObject().SetActive(false);
}
