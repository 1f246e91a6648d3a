#pragma once
// A season fight's start and end: the ready-go start with the boss jingle (every season fight is
// fought like a boss fight), the win dialog with the stars earned and the lose dialog with its
// advertised retry. Only a season fight uses it; it takes over from the normal start and end.
#include <string_view>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/audio/ESoundName.h"
#include "game/core/Singleton.h"
#include "game/fight/IFightEndScreen.h"
#include "game/fight/WinRewardOnce.h"
#include "game/tournament/OpponentDataObject.h"

class DialogSeasonFightLose;
class DialogSeasonFightWin;

class FightSeasonStartEndManager : public Singleton<FightSeasonStartEndManager>, public IFightEndScreen {
public:
    // Set in the scene.
    float _readyTime = 3;
    float _goTime = 1;
    engine::Ref<engine::GameObject> _ready;
    engine::Ref<engine::GameObject> _go;
    ESoundName _bossStartSound = ESoundName::FightSpecial;
    engine::Ref<DialogSeasonFightLose> _dialogLose;
    engine::Ref<DialogSeasonFightWin> _dialogWin;

    static const OpponentDataObjectPtr& CurrentSeasonOpponent();

    void Initialize();
    void ShowWin() override;
    void ShowLose() override;
    void OnButtonEndWinClicked();
    void OnButtonEndDoubleWinCLick();
    void OnButtonEndLoseTrAgainClicked();
    void OnButtonEndLoseClicked();
    void OnWinDialogueEnd();
    void OnAnimatorPlaySoundWin();
    void OnAnimatorPlaySoundLose() {}
    void OnAnimatorPlayMusicWin();
    void OnAnimatorPlayMusicLose();

    void DumpState(nlohmann::json& out) const override;

protected:
    // The fight's start-up leaves the season's start to this manager.
    void Start() override;

private:
    engine::Coroutine StartRoutine();
    void LoadScene(std::string_view scene);

    bool _initialized = false;
    WinRewardOnce _winReward;
    bool _leaving = false;
};
