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
#include "game/fight/CardEffects.h"
#include "game/fight/FightAudio.h"
#include "game/fight/FightModifiersManager.h"
#include "game/fight/FightOpponentCardsManager.h"
#include "game/fight/FightParams.h"
#include "game/fight/FightPlayerCardsManager.h"
#include "game/fight/FightStartEndManager.h"
#include "game/fight/FightTeamsManager.h"
#include "game/fight/FightUIManager.h"
#include "game/fight/IFightEndScreen.h"
#include "game/fight/ScreenShakeManager.h"
#include "game/flow/GlobalData.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/player/TimeManager.h"
#include "game/flow/SceneNames.h"
#include "game/season/SeasonTournamentManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tournament/OpponentDataObject.h"
#include "game/tournament/TournamentManager.h"

bool FightManager::IsFightOngoing() {
    return Read([](const auto& self) { return self._clock.IsOngoing(); }, false);
}
bool FightManager::IsFightPaused() {
    return Read([](const auto& self) { return self._clock.IsPaused(); }, false);
}
bool FightManager::IsPusherLeft() {
    return Read([](const auto& self) { return self._clock.IsPusherLeft(); }, true);
}
float FightManager::PusherTimerRatio() {
    return Read([](const auto& self) { return self._clock.PusherTimerRatio(); }, 0.0f);
}
float FightManager::TotalFightTime() {
    return Read([](const auto& self) { return self._clock.TotalFightTime(); }, 100.0f);
}
bool FightManager::IsBossFight() {
    const auto& opponent = GlobalData::OpponentDataObject();
    return opponent && opponent->IsBoss();
}

void FightManager::Start() {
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
    if (!GlobalData::IsSeasonFightOnGoing())
        FightStartEndManager::With([](auto& startEnd) { startEnd.Initialize(); });
    FightUIManager::Initialize();
    CardEffects::Initialize();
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

void FightManager::Initialize() {
    _clock.Reset();
    FightAudio::SetSceneMusic(EMusicName::Fight);
    if (_bossBackground) _bossBackground->SetActive(IsBossFight());
}

void FightManager::Tick(float dt) {
    if (_clock.Tick(dt)) FightUIManager::OnPusherChanged();
}

void FightManager::Step(float dt) {
    Tick(dt);
    FightTeamsManager::Step(dt);
    FightModifiersManager::Step(dt);
    FightPlayerCardsManager::Step(dt);
    FightOpponentCardsManager::Step(dt);
    FightTeamsManager::StepTeams(dt);
}

void FightManager::Update() {
    // Fixed steps, so a fight plays the same at any frame rate; a sum of frames lands a hair
    // short of a whole step, hence the tolerance.
    _unstepped += engine::Time::deltaTime();
    while (_unstepped + 1e-6 >= kStep) {
        Step(kStep);
        _unstepped -= kStep;
    }
    _unstepped = std::max(0.0, _unstepped);
}

void FightManager::StartFight() {
    With([](auto& self) {
        self._clock.SetOngoing(true);
        FightPlayerCardsManager::DrawFullHand();
        FightOpponentCardsManager::ChooseNextCard();
    });
}

void FightManager::PauseForAttack(float time) {
    With([time](auto& self) { self._clock.PauseForAttack(time); });
}

void FightManager::GainPusher(bool isLeftTeam) {
    With([isLeftTeam](auto& self) {
        if (self._clock.GainPusher(isLeftTeam)) FightUIManager::OnPusherChanged();
    });
}

void FightManager::EndFight() {
    ScreenShakeManager::SetTempShake(0.3f, 0.1f);
    FightAudio::PlaySound(ESoundName::FightTeamOut);
    FightAudio::FadeOutMusic();
    With([](auto& self) { self._clock.SetOngoing(false); });
    AdsBridge::Instance().ShowInterstitial(IAdsBridge::AdKeys::key1, "");
}

IFightEndScreen* FightManager::SeasonEndScreen() {
    auto* screen = Read([](const auto& self) { return dynamic_cast<IFightEndScreen*>(self._seasonEndScreen.Get()); },
                        static_cast<IFightEndScreen*>(nullptr));
    if (!screen) engine::Log::Warning("FightManager: 赛季结算界面不存在");
    return screen;
}

void FightManager::LoseFight() {
    EndFight();
    if (GlobalData::IsSeasonFightOnGoing()) {
        if (IFightEndScreen* screen = SeasonEndScreen()) screen->ShowLose();
    } else {
        FightStartEndManager::With([](auto& startEnd) { startEnd.ShowLose(); });
    }
}

void FightManager::WinFight() {
    EndFight();
    if (GlobalData::IsSeasonFightOnGoing()) {
        if (IFightEndScreen* screen = SeasonEndScreen()) screen->ShowWin();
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
    // The money above saved at once; this save writes the whole reward, so a game closed on the
    // win dialogue can neither replay the fight for a second payment nor lose the candies.
    SaveManager::SaveMain(false);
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
    SaveManager::SaveMain(false);
}

void FightManager::DumpState(nlohmann::json& out) const {
    out["ongoing"] = _clock.IsOngoing();
    out["paused"] = _clock.IsPaused();
    out["pusherLeft"] = _clock.IsPusherLeft();
    out["pusherTimer"] = _clock.PusherTimer();
    out["totalFightTime"] = _clock.TotalFightTime();
}
