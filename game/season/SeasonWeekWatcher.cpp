#include "game/season/SeasonWeekWatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/season/SeasonRewardManager.h"
#include "game/season/SeasonTournamentManager.h"

namespace {
engine::Ref<SeasonWeekWatcher> gWatcher;
}  // namespace

void SeasonWeekWatcher::Awake() { gWatcher = this; }

void SeasonWeekWatcher::OnDestroy() {
    if (gWatcher.Get() == this) gWatcher = nullptr;
}

void SeasonWeekWatcher::EnsureRewardManager() {
    if (!SeasonRewardManager::HasInstance()) gameObject().AddComponent<SeasonRewardManager>();
    if (SeasonRewardManager* rewards = SeasonRewardManager::Instance(); rewards && !rewards->ShowRewardDialog)
        rewards->ShowRewardDialog = _showRewardDialog;
}

void SeasonWeekWatcher::OnMapEntered() {
    if (SeasonWeekWatcher* watcher = gWatcher.Get()) watcher->EnsureRewardManager();
    SeasonRewardManager::Initialize();
}

void SeasonWeekWatcher::Update() {
    _timer += engine::Time::unscaledDeltaTime();
    if (_timer < _checkInterval) return;
    _timer = 0;
    if (SeasonTournamentManager::GetCurrentSeasonId() != SeasonTournamentManager::LastLoginSeasonId())
        SeasonRewardManager::Initialize();
}
