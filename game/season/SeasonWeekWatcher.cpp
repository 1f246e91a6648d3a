/*
 * Registers the scene's watcher and runs the season check on entering the map, once the reward
 * manager and its dialog callback are set up, and again on a timer.
 */
#include "game/season/SeasonWeekWatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/season/SeasonRewardManager.h"
#include "game/season/SeasonTournamentManager.h"

namespace {
struct State {
    engine::Ref<SeasonWeekWatcher> watcher;
};

State& S() {
    static State state;
    return state;
}
}  // namespace

void SeasonWeekWatcher::Awake() { S().watcher = this; }

void SeasonWeekWatcher::OnDestroy() {
    // A watcher that registered later stays in place.
    if (S().watcher.Get() == this) S().watcher = nullptr;
}

void SeasonWeekWatcher::EnsureRewardManager() {
    if (!SeasonRewardManager::HasInstance()) gameObject().AddComponent<SeasonRewardManager>();
    SeasonRewardManager::With([this](auto& rewards) {
        // A callback that is already set is kept.
        if (!rewards.ShowRewardDialog) rewards.ShowRewardDialog = _showRewardDialog;
    });
}

void SeasonWeekWatcher::OnMapEntered() {
    if (SeasonWeekWatcher* watcher = S().watcher.Get()) watcher->EnsureRewardManager();
    SeasonRewardManager::Initialize();
}

void SeasonWeekWatcher::Update() {
    // Unscaled time keeps the check going while game time is slowed or stopped.
    _timer += engine::Time::unscaledDeltaTime();
    if (_timer < _checkInterval) return;
    _timer = 0;
    if (SeasonTournamentManager::GetCurrentSeasonId() != SeasonTournamentManager::LastLoginSeasonId())
        SeasonRewardManager::Initialize();
}
