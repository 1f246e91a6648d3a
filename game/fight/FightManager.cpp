#include "game/fight/FightManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/achievements/AchievementsManager.h"
#include "game/ads/AdsBridge.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundsManager.h"
#include "game/bugs/BugsManager.h"
#include "game/collection/CollectionManager.h"
#include "game/fight/FightAudio.h"
#include "game/fight/FightModifiersManager.h"
#include "game/fight/FightOpponentCardsManager.h"
#include "game/fight/FightParams.h"
#include "game/fight/FightPresenter.h"
#include "game/fight/FightPlayerCardsManager.h"
#include "game/fight/FightStartEndManager.h"
#include "game/fight/FightTeamsManager.h"
#include "game/fight/FightUIManager.h"
#include "game/fight/IFightEndScreen.h"
#include "game/flow/GlobalData.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/player/TimeManager.h"
#include "game/flow/SceneNames.h"
#include "game/season/SeasonTournamentManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tournament/OpponentDataObject.h"
#include "game/tournament/TournamentManager.h"

FightSim* FightManager::Sim() {
    return Read([](const auto& self) { return self._sim.get(); }, static_cast<FightSim*>(nullptr));
}
bool FightManager::IsFightOngoing() {
    const FightSim* sim = Sim();
    return sim && sim->IsOngoing();
}
bool FightManager::IsFightPaused() {
    const FightSim* sim = Sim();
    return sim && sim->IsPaused();
}
bool FightManager::IsPusherLeft() {
    const FightSim* sim = Sim();
    return !sim || sim->IsPusherLeft();
}
float FightManager::PusherTimerRatio() {
    const FightSim* sim = Sim();
    return sim ? sim->PusherTimerRatio() : 0.0f;
}
float FightManager::TotalFightTime() {
    if (const FightSim* sim = Sim()) return sim->TotalFightTime();
    return HasInstance() ? 0.0f : 100.0f;
}

void FightManager::Change(const std::function<void(FightSim&)>& change) {
    FightSim* sim = Sim();
    if (!sim) return;
    change(*sim);
    Present();
}

void FightManager::Present() {
    With([](auto& self) {
        // What is presented may change the fight again: the outer call goes on until nothing is
        // left, so a call from within the presentation has nothing to do.
        if (self._presenting) return;
        self._presenting = true;
        for (int round = 0; self._sim && !self._sim->PendingEvents().empty() && round < 64; ++round) {
            self._sim->TakeEvents(self._presented);
            for (const FightEvent& e : self._presented) FightPresenter::Present(e);
        }
        self._presented.clear();
        self._presenting = false;
    });
}

bool FightManager::IsBossFight() {
    const auto& opponent = GlobalData::OpponentDataObject();
    return opponent && opponent->IsBoss();
}

void FightManager::Start() {
    // InitializeScene sets the flag itself, so calling it directly before Start doesn't set the
    // managers up twice.
    if (!_sceneInitialized) InitializeScene();
}

void FightManager::InitializeScene() {
    _sceneInitialized = true;
    MusicManager::Initialize();
    SoundsManager::Initialize();
    BugsManager::Initialize();
    CollectionManager::Initialize();
    TournamentManager::Initialize();
    if (!SaveManager::IsSaveLoaded()) SaveManager::LoadMainSave(SaveManager::LoadManagers);

    FightPlayerCardsManager::Initialize();
    FightOpponentCardsManager::Initialize();
    // The modifiers go before the teams set up: the first energy point's time is read from the
    // team's stats under them, and the last fight's modifiers must not shorten or stretch it.
    FightModifiersManager::Initialize();
    FightTeamsManager::Initialize();
    CreateSim();
    if (!GlobalData::IsSeasonFightOnGoing())
        FightStartEndManager::With([](auto& startEnd) { startEnd.Initialize(); });
    FightUIManager::Initialize();
    Initialize();

    // Time stands still while the first fight's tutorial talks; the ready-go start waits in game
    // time, so the fight begins once the dialogue is tapped through. Without a dialogue time comes
    // back at once.
    TimeManager::StopTime();
    if (GlobalData::IsSeasonFightOnGoing() && !SeasonEndScreen()) {
        TimeManager::ResetTime();
        RefuseSeasonFight();
        return;
    }
    if (!TutorialManager::TrySceneStartTutorial([] { TimeManager::ResetTime(); })) TimeManager::ResetTime();
}

void FightManager::RefuseSeasonFight() {
    // Without the season's own start and end screens nothing would start this fight nor let the
    // player leave it: send the player back to the map, with nothing won, lost or paid.
    engine::Log::Error("FightManager: 赛季战斗界面不存在，不能开始赛季战斗，返回地图");
    GlobalData::SetSeasonFightOnGoing(false);
    engine::SceneManager::LoadScene(SceneNames::SCENE_MAP);
}

void FightManager::CreateSim() {
    const FightTeam* left = FightTeamsManager::PlayerTeam();
    const FightTeam* right = FightTeamsManager::OpponentTeam();
    FightSimSetup setup = FightSimSetup::WithParams(left ? left->BugDatas() : std::vector<BugDataPtr>{},
                                                    right ? right->BugDatas() : std::vector<BugDataPtr>{},
                                                    TournamentManager::IsPostGame(), 0);
    if (left) setup.playerFigures.assign(left->Bugs().begin(), left->Bugs().end());
    if (right) setup.opponentFigures.assign(right->Bugs().begin(), right->Bugs().end());
    // The scene's fights draw from the game's generator, as a seeded game expects.
    setup.gameGenerator = true;
    _sim = std::make_unique<FightSim>(std::move(setup));
    _unstepped = 0;
    _stepOpen = false;
    Present();
}

void FightManager::Initialize() {
    FightAudio::SetSceneMusic(EMusicName::Fight);
    if (_bossBackground) _bossBackground->SetActive(IsBossFight());
}

void FightManager::Step(float dt) {
    if (_sim) {
        if (_stepOpen) {
            _sim->EndStep(dt);
            _stepOpen = false;
        }
        _sim->Step(dt);
    }
    Present();
    FightTeamsManager::StepTeams(dt);
}

void FightManager::Update() {
    // Fixed steps, so a fight plays the same at any frame rate; a sum of frames lands a hair
    // short of a whole step, hence the tolerance. The frame's last step leaves its plays to
    // LateUpdate, after the taps of this frame, as the cards' own animations once timed them.
    _unstepped += engine::Time::deltaTime();
    while (_sim && _unstepped + 1e-6 >= kStep) {
        _unstepped -= kStep;
        if (_stepOpen) _sim->EndStep(kStep);
        _sim->BeginStep(kStep);
        _stepOpen = true;
        Present();
        FightTeamsManager::StepTeams(kStep);
    }
    _unstepped = std::max(0.0, _unstepped);
}

void FightManager::LateUpdate() {
    if (!_sim || !_stepOpen) return;
    _stepOpen = false;
    _sim->EndStep(kStep);
    Present();
}

void FightManager::StartFight() {
    Change([](FightSim& sim) { sim.Start(); });
}

void FightManager::PauseForAttack(float time) {
    Change([time](FightSim& sim) { sim.PauseForAttack(time); });
}

void FightManager::GainPusher(bool isLeftTeam) {
    Change([isLeftTeam](FightSim& sim) { sim.GainPusher(isLeftTeam); });
}

IFightEndScreen* FightManager::SeasonEndScreen() {
    auto* screen = Read([](const auto& self) { return dynamic_cast<IFightEndScreen*>(self._seasonEndScreen.Get()); },
                        static_cast<IFightEndScreen*>(nullptr));
    if (!screen) engine::Log::Warning("FightManager: 赛季结算界面不存在");
    return screen;
}

void FightManager::LoseFight() {
    Change([](FightSim& sim) { sim.End(false); });
}

void FightManager::WinFight() {
    Change([](FightSim& sim) { sim.End(true); });
}

void FightManager::OnFightEnded(bool won) {
    // The fight's own shake and sound came with its end.
    FightAudio::FadeOutMusic();
    AdsBridge::Instance().ShowInterstitial(IAdsBridge::AdKeys::key1, "");
    if (GlobalData::IsSeasonFightOnGoing()) {
        if (IFightEndScreen* screen = SeasonEndScreen()) won ? screen->ShowWin() : screen->ShowLose();
        return;
    }
    if (!won) {
        FightStartEndManager::With([](auto& startEnd) { startEnd.ShowLose(); });
        return;
    }
    const FightTeam* left = FightTeamsManager::PlayerTeam();
    const FightTeam* right = FightTeamsManager::OpponentTeam();
    AchievementsManager::CheckWin(TournamentManager::CurrentOpponentIndex(), TotalFightTime(),
                                  left ? left->BugDatas() : std::vector<BugDataPtr>{},
                                  right ? static_cast<int>(right->BugDatas().size()) : 0);
    FightStartEndManager::With([](auto& startEnd) { startEnd.ShowWin(); });
}

void FightManager::ApplyWinEffects(int rate) {
    const auto opponent = GlobalData::OpponentDataObject();
    if (!opponent) {
        engine::Log::Error("ApplyWinEffects: 对手不存在");
        return;
    }
    PlayerData::ChangeMoney(rate * opponent->RewardMoney(), true);
    PlayerData::ChangeCandies(rate * opponent->RewardCandies());
    PlayerData::AddWin();
    PlayerData::ChangeRank(opponent->ProfileRank());
    PlayerData::ChangeBadgeLevel(opponent->RewardBadge());
    PlayerData::NewDay();
    TournamentManager::NextOpponent();
    // One durable save at the frame's end holds the whole reward, so a game closed on the win
    // dialogue can neither replay the fight for a second payment nor lose the candies.
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
}

void FightManager::ApplySeasonFightWinEffects(int rate) {
    const auto opponent = GlobalData::OpponentDataObject();
    if (!opponent) {
        engine::Log::Error("ApplySeasonFightWinEffects: 对手不存在");
        return;
    }
    PlayerData::ChangeMoney(rate * opponent->RewardMoney(), true);
    PlayerData::ChangeCandies(rate * opponent->RewardCandies());
    SeasonTournamentManager::AddSeasonWin();
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
}

void FightManager::DumpState(nlohmann::json& out) const {
    out["ongoing"] = _sim && _sim->IsOngoing();
    out["paused"] = _sim && _sim->IsPaused();
    out["pusherLeft"] = !_sim || _sim->IsPusherLeft();
    out["pusherTimer"] = _sim ? _sim->PusherTimer() : 0.0f;
    out["totalFightTime"] = _sim ? _sim->TotalFightTime() : 0.0f;
}
