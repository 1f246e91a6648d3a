#pragma once
// The season's fight setup on the map table: the player's rank, stars and streak, the entry
// fee, the season's wins and countdown, and the fight button, which takes the fee and runs the
// matching: three seconds of shuffling candidates, the real opponent, a 3-2-1 countdown, then
// the fight. A player short of the fee is offered free coins for a video instead.
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bugs/BugData.h"
#include "game/core/InstanceAccess.h"
#include "game/hud/TableScreen.h"
#include "game/tournament/OpponentDataObject.h"

class DeckPanel;
class DialogEntranceFee;
class DialogTip;
class FightSetupProfileCardOpponent;
class FightSetupProfileCardPlayer;
class SeasonInfoController;

class FightSeasonSetupUIManager : public TableScreen, public InstanceAccess<FightSeasonSetupUIManager> {
public:
    FightSeasonSetupUIManager() { panel = ETablePanel::FightSeasonSetup; }

    // Set in the screen.
    engine::Ref<DeckPanel> _deckPanel;
    engine::Ref<engine::Button> _fightButton;
    engine::Ref<FightSetupProfileCardPlayer> _profileCardPlayer;
    engine::Ref<FightSetupProfileCardOpponent> _profileCardOpponent;
    engine::Ref<SeasonInfoController> _playerSeasonInfoController;
    engine::Ref<SeasonInfoController> _oppoentSeasonInfoController;
    engine::Ref<engine::GameObject> _vsObject;
    engine::Ref<engine::GameObject> _countdownObject;
    engine::Ref<engine::Text> _countdownText;
    engine::Ref<DialogEntranceFee> _dialogEntranceFeeTip;
    // Without an advertisement host: the fee short of coins, said with the amounts and where
    // coins come from, until the player closes it.
    engine::Ref<engine::GameObject> _feeShortDialog;
    engine::Ref<engine::Text> _feeShortText;
    engine::Ref<DialogTip> _dialogSeasonRewardTip;
    engine::Ref<engine::Text> _entranceFeeText;
    engine::Ref<engine::Text> _seasonWinsText;
    float _randomOpponentInterval = 0.3f;
    engine::Ref<engine::GameObject> _fakeOppoent;

    static FightSeasonSetupUIManager* Instance();
    static void Initialize();
    static void Open();
    static void Close();
    static void Refresh();
    static void OpenBugPanel(const BugDataPtr& bug);
    static void OpenDeckPanel(const std::vector<BugDataPtr>& bugs);
    static void PostDialogue();

    static void OnFightButtonClicked();
    static void OnButtonBackToFightModeClicked();
    static void OnButtonBackToMapClicked();
    static void OnButtonSeasonRewardPreviewClicked();

    static int CurrentEntranceFee();
    static bool IsMatching();
    const std::vector<OpponentDataObjectPtr>& CandidateOpponents() const { return _candidateOpponents; }

    void OpenScreen() override { Open(); }
    void CloseScreen() override { Close(); }

    void DumpState(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowIdle();
    void ShowOpponent(const OpponentDataObjectPtr& opponent, bool randomStars);
    void OfferFreeMoney();
    engine::Coroutine Matching();

    std::vector<OpponentDataObjectPtr> _candidateOpponents;
    int _currEntranceFee = 0;
    bool _initialized = false;
    bool _matching = false;
};
