#include "game/fight/FightManager.h"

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
    return Read([](const auto& self) { return self._isFightOngoing; }, false);
}
bool FightManager::IsFightPaused() {
    return Read([](const auto& self) { return self._isFightPaused; }, false);
}
bool FightManager::IsPusherLeft() {
    return Read([](const auto& self) { return self._isPusherLeft; }, true);
}
float FightManager::PusherTimerRatio() {
    return Read([](const auto& self) { return self._pusherTime != 0 ? self._pusherTimer / self._pusherTime : 0.0f; }, 0.0f);
}
float FightManager::TotalFightTime() {
    return Read([](const auto& self) { return self._totalFightTime; }, 100.0f);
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
    FightTeamsManager::Initialize();
    FightModifiersManager::Initialize();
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
    _isFightPaused = false;
    _isFightOngoing = false;
    _totalFightTime = 0;
    _isPusherLeft = true;
    FightAudio::SetSceneMusic(EMusicName::Fight);
    if (_bossBackground) _bossBackground->SetActive(IsBossFight());
}

void FightManager::ChangePusher() {
    _isPusherLeft = !_isPusherLeft;
    _pusherTimer = FightParams::PusherTime();
    _pusherTime = FightParams::PusherTime();
    FightUIManager::OnPusherChanged();
}

void FightManager::Tick(float dt) {
    if (!_isFightOngoing) return;
    if (_isFightPaused) {
        _pauseTimer -= dt;
        if (_pauseTimer < 0) _isFightPaused = false;
        // Pauses never push a quick win past the ten-second mark, but longer fights count them.
        if (_totalFightTime > 10.0f) _totalFightTime += dt;
        return;
    }
    if (_pusherTimer <= 0) ChangePusher();
    _pusherTimer -= dt;
    _totalFightTime += dt;
}

void FightManager::Step(float dt) {
    Tick(dt);
    FightTeamsManager::Step(dt);
    FightModifiersManager::Step(dt);
    FightPlayerCardsManager::Step(dt);
    FightOpponentCardsManager::Step(dt);
    FightTeamsManager::StepTeams(dt);
}

void FightManager::Update() { Step(engine::Time::deltaTime()); }

void FightManager::StartFight() {
    With([](auto& self) {
        self._isFightOngoing = true;
        FightPlayerCardsManager::DrawFullHand();
        FightOpponentCardsManager::ChooseNextCard();
    });
}

void FightManager::PauseForAttack(float time) {
    With([time](auto& self) {
        self._isFightPaused = true;
        self._pauseTimer = time;
    });
}

void FightManager::GainPusher(bool isLeftTeam) {
    With([isLeftTeam](auto& self) {
        if (self._isPusherLeft != isLeftTeam) self.ChangePusher();
        self._pusherTimer = self._pusherTime;
    });
}

void FightManager::EndFight() {
    ScreenShakeManager::SetTempShake(0.3f, 0.1f);
    FightAudio::PlaySound(ESoundName::FightTeamOut);
    FightAudio::FadeOutMusic();
    With([](auto& self) { self._isFightOngoing = false; });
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
    out["ongoing"] = _isFightOngoing;
    out["paused"] = _isFightPaused;
    out["pusherLeft"] = _isPusherLeft;
    out["pusherTimer"] = _pusherTimer;
    out["totalFightTime"] = _totalFightTime;
}
