#include "game/season/SeasonWeekWatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/hud/TableHUDManager.h"
#include "game/season/SeasonRewardManager.h"
#include "game/season/SeasonTournamentManager.h"

void SeasonWeekWatcher::OnMapEntered() {
    // The post-game tutorial is the map's to mark (its scene-start tutorial does, once no earlier
    // map dialogue is due), so a post-game win before that still goes to the outro.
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
