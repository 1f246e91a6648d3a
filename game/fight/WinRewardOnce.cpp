/*
 * Guards one reward with a flag that both ways of taking it test and set.
 */
#include "game/fight/WinRewardOnce.h"

#include <utility>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/ads/AdsBridge.h"
#include "game/player/PlayerData.h"

namespace {

// The step is taken by value so the coroutine owns it across the wait.
engine::Coroutine AfterHalfASecond(WinRewardOnce::Step then) {
    co_await engine::WaitForSecondsRealtime{0.5f};
    then();
}

}  // namespace

void WinRewardOnce::TakePlain(const Step& take, const Step& then) {
    if (_taken) return;
    // Set before the steps run, so a step that comes back here finds the reward taken.
    _taken = true;
    take();
    then();
}

void WinRewardOnce::TakeDoubled(engine::Component& owner, Step take, Step then,
                                std::function<void(const std::string&)> failed) {
    if (_taken) return;
    // The callback tests this reference before _taken, because this object goes away with the
    // screen. The flag stays unset while the advertisement runs, which leaves the plain button
    // usable.
    engine::Ref<engine::Component> screen(&owner);
    AdsBridge::Instance().ShowReward(
        IAdsBridge::AdKeys{PlayerData::AdKey()},
        [this, screen, take = std::move(take), then = std::move(then)] {
            // The advertisement may report after the player took the plain reward or left.
            if (!screen || _taken) return;
            _taken = true;
            take();
            screen->StartCoroutine(AfterHalfASecond(then));
        },
        std::move(failed), "");
}
