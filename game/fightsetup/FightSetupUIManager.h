#pragma once
// The normal tournament's fight setup on the map table: the player's active team against the
// tournament's current opponent (or, after the tournament, the chosen rematch), the reward, and
// the fight button, which plays the opponent's start dialogue and goes to the fight.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bugs/BugData.h"
#include "game/core/InstanceAccess.h"
#include "game/hud/TableScreen.h"

class DeckPanel;
class FightSetupProfileCardOpponent;
class FightSetupProfileCardPlayer;

class FightSetupUIManager : public TableScreen, public InstanceAccess<FightSetupUIManager> {
public:
    FightSetupUIManager() { panel = ETablePanel::FightSetup; }

    // Set in the screen.
    engine::Ref<DeckPanel> _deckPanel;
    engine::Ref<engine::Button> _fightButton;
    engine::Ref<engine::GameObject> _bossTitle;
    engine::Ref<engine::Text> _rewardMoneyText;
    engine::Ref<engine::Text> _rewardCandiesText;
    std::vector<engine::Ref<engine::Image>> _rewardBadges;  // image i: badge level i + 1
    engine::Ref<engine::GameObject> _rewardBadgeGroup;      // the badge images and their caption
    engine::Ref<FightSetupProfileCardPlayer> _profileCardPlayer;
    engine::Ref<FightSetupProfileCardOpponent> _profileCardOpponent;
    engine::Ref<engine::GameObject> _postGamePanel;
    engine::Ref<engine::Text> _postGameOpponentNumberText;

    static FightSetupUIManager* Instance();
    static void Initialize();
    static void Open();
    static void Close();
    static void Refresh();
    // Opens the table's bug panel on a team bug, in its fight-setup mode (also for the season
    // setup); CloseBugPanel closes it when it is open in that mode.
    static void OpenBugPanel(const BugDataPtr& bug);
    static void CloseBugPanel();
    static void OpenDeckPanel(const std::vector<BugDataPtr>& bugs);
    static void PostDialogue();

    static void OnFightButtonClicked();
    static void OnButtonNextOpponentClicked();
    static void OnButtonPreviousOpponentClicked();
    static void OnButtonBackToFightModeClicked();
    static void OnButtonBackToMapClicked();

    void OpenScreen() override { Open(); }
    void CloseScreen() override { Close(); }


protected:
    void Awake() override;
    void Start() override;

private:
    static void ShowCurrentOpponent();
    bool _initialized = false;
    bool _starting = false;
};
