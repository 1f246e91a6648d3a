#pragma once
// The normal tournament fight's start and end: the ready-go banners before the fight, the win
// and lose screens after it, the plain or advertisement-doubled reward and the way back.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/ESoundName.h"
#include "game/config/IDialogue.h"
#include "game/core/Singleton.h"
#include "game/fight/IFightEndScreen.h"
#include "game/fight/WinRewardOnce.h"
#include "game/tournament/OpponentDataObject.h"

class FightStartEndManager : public Singleton<FightStartEndManager>, public IFightEndScreen {
public:
    // Set in the scene.
    float _readyTime = 3;
    float _goTime = 1;
    engine::Ref<engine::GameObject> _ready;
    engine::Ref<engine::GameObject> _go;
    // The start jingles of a normal and of a boss fight.
    ESoundName _startSound = ESoundName::Countdown;
    ESoundName _bossStartSound = ESoundName::FightSpecial;
    std::vector<engine::Ref<engine::Text>> _moneyTexts;
    std::vector<engine::Ref<engine::Text>> _candiesTexts;
    std::vector<engine::Ref<engine::Image>> _sadFaces;
    engine::Ref<engine::Image> _happyFace;
    std::vector<engine::Ref<engine::GameObject>> _playerBossFaces;
    engine::Ref<engine::Image> _badgeImage;
    engine::Ref<engine::Text> _badgeText;
    engine::Ref<engine::Animator> _animator;
    // Where the map's coin and candy counters stand: the winnings fly there on Claim, since the
    // fight has no counter of its own.
    engine::Ref<engine::GameObject> _moneyGoal;
    engine::Ref<engine::GameObject> _candiesGoal;
    // The badge picture and name for a badge level (the display parameters of the game).
    std::function<engine::SpriteRef(int)> badgeSprite;
    std::function<std::string(int)> badgeRewardText;
    // Plays the opponent's win dialogue and calls back when it is over; without one the game's
    // dialogue box plays it.
    std::function<void(const std::vector<IDialogue>&, std::function<void()>)> playDialogue;
    // Changes scene; without one the game's scene transition does (saving on the way).
    std::function<void(std::string_view scene, bool isNewDay)> loadScene;

    void Initialize();
    void ShowWin() override;
    void ShowLose() override;
    void OnButtonEndWinClicked();
    // The win's coins and candies fly from the win screen's counters to the counters' places.
    void FlyWinnings();
    void OnButtonEndThreeWinCLick();
    void OnButtonEndLoseClicked();
    void OnWinDialogueEnd();
    void OnAnimatorPlaySoundWin();
    void OnAnimatorPlaySoundLose() {}
    void OnAnimatorPlayMusicWin();
    void OnAnimatorPlayMusicLose();

    bool IsRewardTaken() const { return _winReward.IsTaken(); }
    const std::string& LastTrigger() const { return _lastTrigger; }

    void DumpState(nlohmann::json& out) const override;

private:
    engine::Coroutine StartRoutine();
    void Fire(std::string_view trigger);
    // The win screen closes and the opponent's win dialogue plays.
    void LeaveWin();
    void PlayWinDialogue();
    void LoadScene(std::string_view scene, bool isNewDay);

    OpponentDataObjectPtr _currentOpponent;
    WinRewardOnce _winReward;
    bool _leaving = false;
    std::string _lastTrigger;
};
