#include "game/season/SeasonWeekWatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/hud/TableHUDManager.h"
#include "game/season/SeasonRewardManager.h"
#include "game/season/SeasonTournamentManager.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/TutorialManager.h"

void SeasonWeekWatcher::OnMapEntered() {
    // The outro has been seen by the time the map opens in the post-game.
    if (TournamentManager::IsPostGame() && !TutorialManager::IsPostGameDone()) TutorialManager::SetIsPostGameDone(true);
    if (SceneTransitionManager::LastScene() == SceneNames::SCENE_FIGHT) TableHUDManager::MoveToFightSetup();
}

void SeasonWeekWatcher::Start() {
    if (!SeasonRewardManager::HasInstance()) gameObject().AddComponent<SeasonRewardManager>();
    if (SeasonRewardManager* rewards = SeasonRewardManager::Instance(); rewards && !rewards->ShowRewardDialog)
        rewards->ShowRewardDialog = _showRewardDialog;
    OnMapEntered();
    SeasonRewardManager::Initialize();
}

void SeasonWeekWatcher::Update() {
    _timer += engine::Time::unscaledDeltaTime();
    if (_timer < _checkInterval) return;
    _timer = 0;
    if (SeasonTournamentManager::GetCurrentSeasonId() != SeasonTournamentManager::LastLoginSeasonId())
        SeasonRewardManager::Initialize();
}
