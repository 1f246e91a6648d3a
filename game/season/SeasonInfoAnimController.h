#pragma once
// The rank and star widget of the season win dialog, which plays the stars being earned: each
// star shrinks, turns golden with "StarUp" and bounces back; a promotion fills the old rank,
// pops the new rank's icon and goes on filling the new one.
#include <functional>

#include "engine/core/Coroutine.h"
#include "game/season/SeasonInfoController.h"

class SeasonInfoAnimController : public SeasonInfoController {
public:
    static constexpr float STAR_ANIMATION_INTERVAL = 0.3f;
    static constexpr float STAR_SCALE_DURATION = 0.6f;
    static constexpr float MIN_SCALE = 0.01f;
    static constexpr float BOUNCE_SCALE = 1.4f;

    // Set in the screen.
    engine::Ref<engine::GameObject> _staticRankIcon;
    // Child i is the animated icon of rank i + 1.
    engine::Ref<engine::Transform> _animatedRankIcons;

    void AnimateTo(int fromRank, int fromStar, int toRank, int toStar, int ws, std::function<void()> onComplete);
    bool IsAnimating() const { return _animating; }


private:
    engine::Coroutine Animate(int fromRank, int fromStar, int toRank, int toStar, int ws, int fromMax, int toMax,
                              std::function<void()> onComplete);
    engine::Coroutine FillStars(int from, int to, int maxStar);
    engine::Coroutine FillStar(std::size_t i);
    engine::Coroutine CountStars(int from, int to);
    engine::Coroutine PopRankIcon(int rank);

    bool _animating = false;
};
