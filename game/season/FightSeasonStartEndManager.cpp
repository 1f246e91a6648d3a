/*
 * Takes a season fight from its ready-go start to the scene change after it. Start runs Initialize
 * once when the season flag is set, and StartRoutine then times the signs and starts the fight.
 * ShowWin and ShowLose open their dialogs with callbacks into the button handlers here. Each way
 * out goes through LoadScene, whose _leaving latch lets one exit through, and the season flag is
 * set before the load to tell whether another season fight follows.
 */
#include "game/season/FightSeasonStartEndManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/ads/AdsBridge.h"
#include "game/fight/FightAudio.h"
#include "game/fight/FightManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/player/PlayerData.h"
#include "game/season/DialogSeasonFightLose.h"
#include "game/season/DialogSeasonFightWin.h"
#include "game/season/SeasonTournamentManager.h"

namespace {

// Kept outside the manager object, so the static CurrentSeasonOpponent can answer without an
// instance.
struct State {
    OpponentDataObjectPtr currentSeasonOpponent;
};

State& S() {
    static State state;
    return state;
}

// Logs and returns null when the current rank has no row; ShowWin and ShowLose then return without
// opening a dialog.
const SeasonRankConfigPO* CurrentRankRow() {
    const int rank = SeasonTournamentManager::CurrentSeasonRank();
    const SeasonRankConfigPO* row = SeasonTournamentManager::GetRankConfig(rank);
    if (!row) engine::Log::Error("找不到段位配置：" + std::to_string(rank));
    return row;
}

void AdFailed(const std::string& message) { engine::Log::Error("激励视频 广告显示失败--" + message); }

}  // namespace

const OpponentDataObjectPtr& FightSeasonStartEndManager::CurrentSeasonOpponent() { return S().currentSeasonOpponent; }

void FightSeasonStartEndManager::Start() {
    // The second test keeps Start from launching another StartRoutine if Initialize was already
    // called directly.
    if (GlobalData::IsSeasonFightOnGoing() && !_initialized) Initialize();
}

void FightSeasonStartEndManager::Initialize() {
    _initialized = true;
    _winReward.Reset();
    _leaving = false;
    S().currentSeasonOpponent = GlobalData::OpponentDataObject();
    if (_ready) _ready->SetActive(false);
    if (_go) _go->SetActive(false);
    StartCoroutine(StartRoutine());
}

// With the default times the ready sign appears at 0.02 s, the fight starts at 3.02 s as the go
// sign replaces it, and the go sign goes at 4.02 s.
engine::Coroutine FightSeasonStartEndManager::StartRoutine() {
    co_await engine::WaitForSeconds{0.02f};
    FightAudio::PlaySound(_bossStartSound);
    if (_ready) _ready->SetActive(true);
    co_await engine::WaitForSeconds{_readyTime};
    FightAudio::StartFightMusic(true);
    FightManager::StartFight();
    engine::Log::Info("Fight: started");
    if (_ready) _ready->SetActive(false);
    if (_go) _go->SetActive(true);
    co_await engine::WaitForSeconds{_goTime};
    if (_go) _go->SetActive(false);
}

void FightSeasonStartEndManager::ShowWin() {
    const SeasonRankConfigPO* row = CurrentRankRow();
    if (!row || !_dialogWin) return;
    const int rank = SeasonTournamentManager::CurrentSeasonRank();
    const int star = SeasonTournamentManager::CurrentSeasonStar();
    const int streak = SeasonTournamentManager::CurrentWinStreak();
    // Both start from the present rank and star, and the preview works out where the win leads.
    // The win itself is applied later, by the claim handlers.
    int toRank = rank, toStar = star;
    SeasonTournamentManager::PreviewWinState(rank, star, streak, toRank, toStar);
    engine::Ref<FightSeasonStartEndManager> self(this);
    _dialogWin->SetConfirmAction([self] { if (self) self->OnButtonEndWinClicked(); });
    _dialogWin->SetConfirmDoubleAction([self] { if (self) self->OnButtonEndDoubleWinCLick(); });
    // Without an opponent the dialog still opens, showing rewards of 0.
    const OpponentDataObject* opponent = S().currentSeasonOpponent.get();
    _dialogWin->Open(opponent ? opponent->RewardMoney() : 0, opponent ? opponent->RewardCandies() : 0, rank, star, toRank,
                     toStar, streak, row->StarMax);
    FightAudio::PlaySound(ESoundName::WinLoop);
}

void FightSeasonStartEndManager::ShowLose() {
    const SeasonRankConfigPO* row = CurrentRankRow();
    if (!row || !_dialogLose) return;
    engine::Ref<FightSeasonStartEndManager> self(this);
    _dialogLose->SetConfirmAction([self] { if (self) self->OnButtonEndLoseTrAgainClicked(); });
    _dialogLose->SetCancelAction([self] { if (self) self->OnButtonEndLoseClicked(); });
    // The money shown is the entrance fee of the player's present rank.
    _dialogLose->Open(row->EntranceFee, SeasonTournamentManager::CurrentWinStreak());
}

void FightSeasonStartEndManager::OnButtonEndWinClicked() {
    // Both claim handlers go through the same _winReward, which Initialize resets for each fight.
    // The first callback applies the win with factor 1, the second leaves the scene.
    _winReward.TakePlain(
        [] {
            engine::Log::Info("点击结束！");
            FightManager::ApplySeasonFightWinEffects(1);
        },
        [this] { OnWinDialogueEnd(); });
}

void FightSeasonStartEndManager::OnButtonEndDoubleWinCLick() {
    _winReward.TakeDoubled(
        *this,
        [] {
            engine::Log::Info("点击2倍领取！");
            FightManager::ApplySeasonFightWinEffects(2);
        },
        [this] { OnWinDialogueEnd(); }, AdFailed);
}

void FightSeasonStartEndManager::OnWinDialogueEnd() {
    // Cleared before leaving, so a manager starting later does not take its fight for a season
    // fight.
    GlobalData::SetSeasonFightOnGoing(false);
    LoadScene(SceneNames::SCENE_MAP);
}

void FightSeasonStartEndManager::OnButtonEndLoseTrAgainClicked() {
    if (_leaving) return;
    engine::Ref<FightSeasonStartEndManager> self(this);
    // The same opponent again, for free: the loss is not counted.
    AdsBridge::Instance().ShowReward(
        IAdsBridge::AdKeys{PlayerData::AdKey()},
        [self] {
            // Checked again because the player can give up while the advertisement is pending; the
            // loss is then already counted and the map is loading.
            if (!self || self->_leaving) return;
            // The reloaded fight scene's manager reads this flag in Start; without it the ready-go
            // sequence would not run.
            GlobalData::SetSeasonFightOnGoing(true);
            self->LoadScene(SceneNames::SCENE_FIGHT);
        },
        AdFailed, "");
}

void FightSeasonStartEndManager::OnButtonEndLoseClicked() {
    // LoadScene sets _leaving at the end of this handler, so a second click stops here and cannot
    // add a second loss.
    if (_leaving) return;
    engine::Log::Info("点击结束！");
    SeasonTournamentManager::AddSeasonLose();
    GlobalData::SetSeasonFightOnGoing(false);
    LoadScene(SceneNames::SCENE_MAP);
}

void FightSeasonStartEndManager::LoadScene(std::string_view scene) {
    // The first request wins: after giving up, for example, a late claim or retry cannot replace
    // the map with another scene.
    if (_leaving) return;
    _leaving = true;
    SceneTransitionManager::LoadScene(scene, false);
}

void FightSeasonStartEndManager::OnAnimatorPlaySoundWin() { FightAudio::PlayOnMusicChannel(ESoundName::FightWin); }
void FightSeasonStartEndManager::OnAnimatorPlayMusicWin() { FightAudio::StartFightEndMusic(true); }
void FightSeasonStartEndManager::OnAnimatorPlayMusicLose() { FightAudio::StartFightEndMusic(false); }

void FightSeasonStartEndManager::DumpState(nlohmann::json& out) const {
    out["initialized"] = _initialized;
    out["rewardTaken"] = _winReward.IsTaken();
    out["leaving"] = _leaving;
}
