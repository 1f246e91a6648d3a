/*
 * Runs the win dialog in two timed stages. Open fills in the reward texts, shows the rank group
 * with the result group hidden and starts ShowProgress. That passes the star animation a callback,
 * which starts SwitchToResult to shrink the rank group away and grow the result group. The buttons
 * only forward to the stored actions, so those must be set before a click can do anything.
 */
#include "game/season/DialogSeasonFightWin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "game/ads/AdsBridge.h"
#include "game/uikit/UIKit.h"

void DialogSeasonFightWin::Open(int money, int candy, int fromRank, int fromStar, int toRank, int toStar, int winStreak,
                                int maxStar) {
    gameObject().SetActive(true);
    if (_moneyText) _moneyText->SetText("x" + std::to_string(money));
    if (_candyText) _candyText->SetText("x" + std::to_string(candy));
    if (_titleText) UIKit::SetKey(*_titleText, "ui_victory");
    if (_promotionLabel) _promotionLabel->SetActive(toRank > fromRank);
    if (_rankUpGroup) {
        _rankUpGroup->SetActive(true);
        // SwitchToResult leaves this group scaled to zero, so a second opening would show nothing
        // without the reset.
        _rankUpGroup->transform().localScale = {1, 1, 1};
    }
    if (_resultGroup) _resultGroup->SetActive(false);
    // The doubled claim needs an advertisement host; without one the plain claim takes the middle.
    const bool ad = AdsBridge::CanShowRewarded();
    if (_confirmDoubleButton) _confirmDoubleButton->gameObject().SetActive(ad);
    if (_confirmButton) {
        engine::RectTransform& rect = UIKit::Rect(_confirmButton->gameObject());
        // Beside the doubled claim the plain button sits 220 left of its anchor; alone it goes
        // back to 0.
        rect.SetAnchoredPosition({ad ? -220.0f : 0.0f, rect.anchoredPosition().y});
    }
    if (_seasonInfo) _seasonInfo->Refresh(fromRank, fromStar, winStreak, maxStar, false);
    if (_animator) {
        _animator->speed = _animatorSpeed;
        _animator->SetTrigger("Open");
    }
    StartCoroutine(ShowProgress(fromRank, fromStar, toRank, toStar, winStreak));
}

engine::Coroutine DialogSeasonFightWin::ShowProgress(int fromRank, int fromStar, int toRank, int toStar, int winStreak) {
    co_await engine::WaitForSecondsRealtime{1.5f};
    engine::Ref<DialogSeasonFightWin> self(this);
    // The dialog may be gone when the stars finish, so the callback goes through a checked
    // reference.
    auto switchOver = [self] {
        if (self) self->StartCoroutine(self->SwitchToResult());
    };
    // The count passed in leaves out this win. With 1, Open's Refresh keeps the streak zone
    // hidden, and the 2 sent here is the first value that shows it.
    if (_seasonInfo)
        _seasonInfo->AnimateTo(fromRank, fromStar, toRank, toStar, winStreak + 1, switchOver);
    else
        switchOver();
}

engine::Coroutine DialogSeasonFightWin::SwitchToResult() {
    co_await engine::WaitForSecondsRealtime{_switchDelay};
    if (_titleText) UIKit::SetKey(*_titleText, "season_fight_claim_rewards");
    if (_resultGroup) {
        _resultGroup->SetActive(true);
        _resultGroup->transform().localScale = {0, 0, 1};
    }
    if (_rankUpGroup) {
        engine::GameObject* rankUp = _rankUpGroup.Get();
        co_await engine::Tween::Scale(rankUp->transform(), {0, 0, 1}, 0.5f).SetEase(engine::Ease::InBack).SetUpdate(true)
            .SetTarget(*rankUp);
        // Tested again because the object can disappear during the half-second tween.
        if (_rankUpGroup) _rankUpGroup->SetActive(false);
    }
    if (_resultGroup)
        co_await engine::Tween::Scale(_resultGroup->transform(), {1, 1, 1}, 0.5f).SetEase(engine::Ease::OutBack)
            .SetUpdate(true).SetTarget(*_resultGroup.Get());
}

void DialogSeasonFightWin::Close() {
    if (_animator) _animator->SetTrigger("Close");
    gameObject().SetActive(false);
}

void DialogSeasonFightWin::OnConfirmClicked() {
    if (_confirmAction) _confirmAction();
}

void DialogSeasonFightWin::OnConfirmDoubleClicked() {
    if (_confirmDoubleAction) _confirmDoubleAction();
}
