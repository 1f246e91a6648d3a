/*
 * Animates the rank widget from one rank and star count to another. AnimateTo checks both rank
 * rows, draws the starting state and starts Animate, which awaits the star and icon steps one
 * after another. Ranks with enough pictures fill star by star, the others count a number up. The
 * steps keep _shownStar in line with the screen, and onComplete is also called when the animation
 * is skipped, because the win dialog waits for it to show the reward.
 */
#include "game/season/SeasonInfoAnimController.h"

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "game/fight/FightAudio.h"
#include "game/season/SeasonTournamentManager.h"
#include "game/uikit/UIKit.h"
#include "game/uikit/UIStyle.h"
#include "game/widgets/RewardFX.h"

using engine::Ease;
using engine::Tween;
using engine::Vec3;

namespace {
// The rise and the settling share STAR_SCALE_DURATION, 0.4 and 0.6 of it, so changing that
// constant keeps their proportion.
constexpr float kPopUp = SeasonInfoAnimController::STAR_SCALE_DURATION * 0.4f;    // 0.24 s
constexpr float kSettle = SeasonInfoAnimController::STAR_SCALE_DURATION * 0.6f;   // 0.36 s

Vec3 Uniform(float s) { return {s, s, 1}; }
}  // namespace

void SeasonInfoAnimController::AnimateTo(int fromRank, int fromStar, int toRank, int toStar, int ws,
                                         std::function<void()> onComplete) {
    // The callback must still run here, or the dialog would stay on its rank stage.
    if (!gameObject().activeInHierarchy()) {
        engine::Log::Warning("SeasonInfoAnimController: 控件未激活，跳过升星动画");
        if (onComplete) onComplete();
        return;
    }
    const SeasonRankConfigPO* from = SeasonTournamentManager::GetRankConfig(fromRank);
    const SeasonRankConfigPO* to = SeasonTournamentManager::GetRankConfig(toRank);
    if (!from || !to) {
        engine::Log::Error("找不到段位配置：fromRank=" + std::to_string(fromRank) + ", toRank=" + std::to_string(toRank));
        if (onComplete) onComplete();
        return;
    }
    // Draws the old rank with the old star count first, so that the filling starts from what the
    // player had.
    Refresh(fromRank, fromStar, ws, from->StarMax, false);
    _animating = true;
    StartCoroutine(Animate(fromRank, fromStar, toRank, toStar, ws, from->StarMax, to->StarMax, std::move(onComplete)));
}

engine::Coroutine SeasonInfoAnimController::Animate(int fromRank, int fromStar, int toRank, int toStar, int ws,
                                                    int fromMax, int toMax, std::function<void()> onComplete) {
    if (toRank == fromRank) {
        if (IsTextMode(fromMax))
            co_await CountStars(fromStar, toStar);
        else
            co_await FillStars(fromStar, toStar, fromMax);
    } else if (toRank > fromRank) {
        if (IsTextMode(fromMax))
            co_await CountStars(fromStar, fromMax);
        else
            co_await FillStars(fromStar, fromMax, fromMax);
        co_await engine::WaitForSecondsRealtime{STAR_SCALE_DURATION};
        // Above rank 24 the final star count is drawn at once and the second filling is left out;
        // up to 24 the new rank starts at 0 and is filled below.
        Refresh(toRank, toRank > 24 ? toStar : 0, ws, toMax, false);
        co_await PopRankIcon(toRank);
        co_await engine::WaitForSecondsRealtime{STAR_ANIMATION_INTERVAL};
        if (toRank <= 24) {
            if (IsTextMode(toMax))
                co_await CountStars(0, toStar);
            else
                co_await FillStars(0, toStar, toMax);
        }
    } else {
        // A lower target rank plays nothing, but the completion below still runs.
        engine::Log::Warning("升星动画中出现掉段情况！");
    }
    _animating = false;
    if (onComplete) onComplete();
}

engine::Coroutine SeasonInfoAnimController::FillStars(int from, int to, int maxStar) {
    // Stars fill strictly one after another. The range is half open: from 2 to 4 fills indexes 2
    // and 3, and equal values fill none.
    for (int i = from; i < to && i < maxStar; ++i) co_await FillStar(static_cast<std::size_t>(i));
}

// One star takes about 1.2 s: 0.3 shrinking, 0.24 rising, 0.36 settling and a 0.3 pause, so three
// stars need about 3.6 s.
engine::Coroutine SeasonInfoAnimController::FillStar(std::size_t i) {
    if (i >= _stars.size() || !_stars[i]) co_return;
    engine::Transform& star = _stars[i]->transform();
    SetStar(i, false);
    star.localScale = Uniform(1);
    co_await Tween::Scale(star, Uniform(MIN_SCALE), STAR_ANIMATION_INTERVAL).SetEase(Ease::InBack).SetUpdate(true)
        .SetTarget(star.gameObject());
    // The picture changes while the star is at 0.01 of its size, which hides the swap from empty
    // to full.
    SetStar(i, true);
    // The index counts from 0, the shown total from 1.
    _shownStar = static_cast<int>(i) + 1;
    FightAudio::PlaySound(ESoundName::StarUp);
    if (star.parent()) RewardFX::Burst(*star.parent(), UIKit::Rect(star.gameObject()).anchoredPosition(), 150, UIStyle::Sun);
    co_await Tween::Scale(star, Uniform(BOUNCE_SCALE), kPopUp).SetEase(Ease::OutCubic).SetUpdate(true)
        .SetTarget(star.gameObject());
    co_await Tween::Scale(star, Uniform(1), kSettle).SetEase(Ease::OutBounce).SetUpdate(true).SetTarget(star.gameObject());
    co_await engine::WaitForSecondsRealtime{STAR_ANIMATION_INTERVAL};
}

// Takes 0.3 s however many stars are counted, unlike FillStars, whose time grows with each star.
engine::Coroutine SeasonInfoAnimController::CountStars(int from, int to) {
    engine::Ref<SeasonInfoAnimController> self(this);
    co_await Tween::Int(from, to, STAR_ANIMATION_INTERVAL, [self](int n) {
        if (!self) return;
        self->ShowStarText(n);
        self->_shownStar = n;
    }).SetUpdate(true).SetTarget(gameObject());
}

engine::Coroutine SeasonInfoAnimController::PopRankIcon(int rank) {
    if (_staticRankIcon) _staticRankIcon->SetActive(false);
    if (!_animatedRankIcons) co_return;
    engine::Transform& holder = *_animatedRankIcons;
    // Children count from 0 and ranks from 1, so rank 3 leaves only child 2 active.
    for (int i = 0; i < holder.childCount(); ++i) holder.GetChild(i)->gameObject().SetActive(i == rank - 1);
    if (rank < 1 || rank > holder.childCount()) co_return;
    engine::Transform& icon = *holder.GetChild(rank - 1);
    // Starts almost invisible, so the icon grows out of nothing past full size and then bounces
    // back to it.
    icon.localScale = Uniform(MIN_SCALE);
    co_await Tween::Scale(icon, Uniform(BOUNCE_SCALE), kPopUp).SetEase(Ease::OutCubic).SetUpdate(true)
        .SetTarget(icon.gameObject());
    co_await Tween::Scale(icon, Uniform(1), kSettle).SetEase(Ease::OutBounce).SetUpdate(true).SetTarget(icon.gameObject());
}
