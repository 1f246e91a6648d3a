/*
 * Runs what surrounds a normal fight. Initialize fills the win and lose screens ahead of time from
 * the current opponent, then starts a coroutine that shows the ready banner, starts the fight and
 * shows the go banner. Later ShowWin or ShowLose fires an animator trigger, and the end buttons
 * lead on: a win through reward and dialogue, a loss straight to the map. The reward state and
 * `_leaving` belong to one fight, so Initialize resets both.
 */
#include "game/fight/FightStartEndManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/fight/FightAudio.h"
#include "game/fight/FightManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/persistence/SaveManager.h"
#include "game/flow/SceneNames.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/RewardFX.h"
#include "game/widgets/UIParams.h"

void FightStartEndManager::Initialize() {
    // In a season fight nothing below happens, so the coroutine that would call StartFight isn't
    // started from here either.
    if (GlobalData::IsSeasonFightOnGoing()) return;
    // Kept in a member because ShowWin and PlayWinDialogue need the opponent again after the
    // fight.
    _currentOpponent = GlobalData::OpponentDataObject();
    _winReward.Reset();
    // Left true from an earlier fight, this would make LoadScene return at once and the end
    // buttons lead nowhere.
    _leaving = false;
    if (_ready) _ready->SetActive(false);
    if (_go) _go->SetActive(false);
    const OpponentDataObject* opponent = _currentOpponent.get();
    const std::string money = std::to_string(opponent ? opponent->RewardMoney() : 0);
    const std::string candies = std::to_string(opponent ? opponent->RewardCandies() : 0);
    for (const auto& t : _moneyTexts)
        if (t) t->SetText(money);
    for (const auto& t : _candiesTexts)
        if (t) t->SetText(candies);
    if (opponent) {
        // The opponent as the fight left them: beaten on the win screen, triumphant on the
        // lose screen.
        for (const auto& face : _sadFaces)
            if (face) face->sprite = opponent->FaceAttack();
        if (_happyFace) _happyFace->sprite = opponent->FaceOuch();
    }
    const bool boss = FightManager::IsBossFight();
    for (const auto& face : _playerBossFaces)
        if (face) face->SetActive(boss);
    const int badge = opponent ? opponent->RewardBadge() : 0;
    // The badge hooks may be unset, and calling an empty std::function throws, so each is tested
    // first. Without an opponent they are asked for level 0.
    if (_badgeImage && badgeSprite) _badgeImage->sprite = badgeSprite(badge);
    if (_badgeText && badgeRewardText) _badgeText->SetText(badgeRewardText(badge));
    StartCoroutine(StartRoutine());
}

// With the default times the fight starts about 3.02 s after Initialize (0.02 + 3), and the go
// banner goes a second later, at about 4.02 s.
engine::Coroutine FightStartEndManager::StartRoutine() {
    co_await engine::WaitForSeconds{0.02f};
    FightAudio::PlaySound(FightManager::IsBossFight() ? _bossStartSound : _startSound);
    if (_ready) _ready->SetActive(true);
    co_await engine::WaitForSeconds{_readyTime};
    FightAudio::StartFightMusic(FightManager::IsBossFight());
    // The fight starts before the go banner appears, so that banner stands over a fight already
    // running.
    FightManager::StartFight();
    engine::Log::Info("Fight: started");
    if (_ready) _ready->SetActive(false);
    if (_go) _go->SetActive(true);
    co_await engine::WaitForSeconds{_goTime};
    if (_go) _go->SetActive(false);
}

void FightStartEndManager::Fire(std::string_view trigger) {
    // Recorded even when no animator is set, so LastTrigger and DumpState still tell which screen
    // was asked for.
    _lastTrigger = std::string(trigger);
    if (_animator) _animator->SetTrigger(trigger);
}

void FightStartEndManager::ShowWin() {
    // A badge level of 2 gives "WinBadge"; level 0 or no opponent gives "Win".
    Fire(_currentOpponent && _currentOpponent->RewardBadge() > 0 ? "WinBadge" : "Win");
}

void FightStartEndManager::ShowLose() { Fire("Lose"); }

void FightStartEndManager::FlyWinnings() {
    if (!_moneyTexts.empty() && _moneyTexts.front() && _moneyGoal)
        RewardFX::Fly(_moneyTexts.front()->transform(), _moneyGoal->transform(), UIParams::IconCoin());
    if (!_candiesTexts.empty() && _candiesTexts.front() && _candiesGoal)
        RewardFX::Fly(_candiesTexts.front()->transform(), _candiesGoal->transform(), UIParams::IconCandy());
}

void FightStartEndManager::OnButtonEndWinClicked() {
    // Asked before TakePlain, while the reward may still be untaken, so the icons don't fly again
    // for a reward already taken.
    if (!_winReward.IsTaken()) FlyWinnings();
    _winReward.TakePlain(
        [] {
            engine::Log::Info("点击结束！");
            FightManager::ApplyWinEffects(1);
        },
        [this] { LeaveWin(); });
}

void FightStartEndManager::OnButtonEndThreeWinCLick() {
    // Unlike the plain button, the icons fly inside the granting callback, together with the
    // doubled effects, and not on the click itself. The failure callback only logs: it neither
    // grants nor leaves.
    _winReward.TakeDoubled(
        *this,
        [this] {
            FlyWinnings();
            engine::Log::Info("点击2倍领取！");
            FightManager::ApplyWinEffects(2);
        },
        [this] { LeaveWin(); },
        [](const std::string& message) { engine::Log::Error("激励视频 广告显示失败--" + message); });
}

void FightStartEndManager::LeaveWin() {
    Fire("Stop");
    PlayWinDialogue();
}

void FightStartEndManager::PlayWinDialogue() {
    // The dialogue may end after this object is gone, so the callback holds a Ref and tests it
    // instead of capturing a bare `this`.
    engine::Ref<FightStartEndManager> self(this);
    auto done = [self] {
        if (self) self->OnWinDialogueEnd();
    };
    // With no opponent there is no dialogue to wait for, so the end is called directly and the
    // scene still changes.
    if (!_currentOpponent) {
        done();
        return;
    }
    if (playDialogue) {
        playDialogue(_currentOpponent->DialogueWin(), done);
        return;
    }
    DialogueManager::StartDialogue(&_currentOpponent->DialogueWin(), done, false, false);
}

void FightStartEndManager::OnWinDialogueEnd() {
    // Before the post-game a win leads to the map on a new day. In the post-game it leads to the
    // outro until the tutorial's post-game part is done, and after that to the map without a new
    // day.
    if (!TournamentManager::IsPostGame() || TutorialManager::IsPostGameDone())
        LoadScene(SceneNames::SCENE_MAP, !TournamentManager::IsPostGame());
    else
        LoadScene(SceneNames::SCENE_OUTRO, false);
}

void FightStartEndManager::OnButtonEndLoseClicked() {
    engine::Log::Info("点击结束！");
    LoadScene(SceneNames::SCENE_MAP, false);
}

void FightStartEndManager::LoadScene(std::string_view scene, bool isNewDay) {
    if (_leaving) return;
    // Set before the change begins, so a second click or a late dialogue end can't start another
    // one. Only Initialize clears it.
    _leaving = true;
    if (loadScene) {
        loadScene(scene, isNewDay);
        return;
    }
    // The curtain saves on the way (with the backup on a new day).
    SceneTransitionManager::LoadScene(scene, isNewDay);
}

void FightStartEndManager::OnAnimatorPlaySoundWin() { FightAudio::PlayOnMusicChannel(ESoundName::FightWin); }
void FightStartEndManager::OnAnimatorPlayMusicWin() { FightAudio::StartFightEndMusic(true); }
void FightStartEndManager::OnAnimatorPlayMusicLose() { FightAudio::StartFightEndMusic(false); }

void FightStartEndManager::DumpState(nlohmann::json& out) const {
    out["trigger"] = _lastTrigger;
    out["rewardTaken"] = _winReward.IsTaken();
}
