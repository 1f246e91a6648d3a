/*
 * Fills the tournament's setup screen from TournamentManager and CollectionManager and starts the
 * fight from it. The static methods reach the component through With, and Refresh redraws the
 * reward, the title, the player's card and the fight button. ShowCurrentOpponent fills the
 * opponent's card and leaves a copy of the opponent in GlobalData for the fight. The bug panel is
 * borrowed from the collection: HookPanel adds its handlers, which act only while the panel is in
 * fight-setup mode, so the collection can use the same panel.
 */
#include "game/fightsetup/FightSetupUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/collection/BugPanel.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/CollectionUIManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/fight/DeckPanel.h"
#include "game/fightsetup/FightSeasonSetupUIManager.h"
#include "game/fightsetup/FightSetupProfileCard.h"
#include "game/flow/GlobalData.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/hud/TableHUDManager.h"
#include "game/tournament/TournamentManager.h"

namespace {
struct State {
    engine::Ref<FightSetupUIManager> instance;
    // HookPanel compares against this so that one panel gets its handlers once, while the panel of
    // a newly built table is wired afresh.
    engine::Ref<BugPanel> hookedPanel;  // the table panel HookPanel has wired
};

State& S() {
    static State state;
    return state;
}
}  // namespace

FightSetupUIManager* FightSetupUIManager::Instance() { return S().instance.Get(); }

void FightSetupUIManager::Awake() {
    TableScreen::Awake();
    S().instance = this;
}

void FightSetupUIManager::Start() {
    // Open may have initialized the screen before Start runs, so it isn't done a second time.
    if (!_initialized) Initialize();
}

void FightSetupUIManager::ShowCurrentOpponent() {
    const OpponentDataObject* current = TournamentManager::CurrentOpponent();
    With([current](auto& self) {
        if (self._profileCardOpponent) self._profileCardOpponent->Initialize(current);
    });
    // GlobalData gets a copy of its own, which doesn't depend on the tournament keeping its
    // object. Without a current opponent, the one stored earlier stays.
    if (current) GlobalData::SetOpponent(std::make_shared<OpponentDataObject>(*current));
}

void FightSetupUIManager::Initialize() {
    With([](auto& self) {
        self._initialized = true;
        if (self._profileCardPlayer) self._profileCardPlayer->Initialize();
        ShowCurrentOpponent();
        if (self._deckPanel) self._deckPanel->Initialize();
    });
}

void FightSetupUIManager::Open() {
    With([](auto& self) {
        if (!self._initialized) Initialize();
        // OnFightButtonClicked sets this flag and nothing else clears it, so without this line the
        // fight button would stay dead on a later opening.
        self._starting = false;
        if (self._profileCardPlayer) self._profileCardPlayer->Initialize();
        self.gameObject().SetActive(true);
        Refresh();
    });
}

void FightSetupUIManager::Close() {
    // The panel belongs to the collection and not to this screen, so it is closed separately.
    CloseBugPanel();
    With([](auto& self) { self.gameObject().SetActive(false); });
}

void FightSetupUIManager::Refresh() {
    With([](auto& self) {
        const OpponentDataObject* opponent = TournamentManager::CurrentOpponent();
        if (self._bossTitle) self._bossTitle->SetActive(opponent && opponent->IsBoss());
        const bool postGame = TournamentManager::IsPostGame();
        if (self._postGamePanel) self._postGamePanel->SetActive(postGame);
        // The index counts from 0 and the text from 1: index 0 reads "1".
        if (postGame && self._postGameOpponentNumberText)
            self._postGameOpponentNumberText->SetText(std::to_string(TournamentManager::PostGameOpponentIndex() + 1));
        if (self._rewardMoneyText)
            self._rewardMoneyText->SetText(std::to_string(opponent ? opponent->RewardMoney() : 0));
        if (self._rewardCandiesText)
            self._rewardCandiesText->SetText(std::to_string(opponent ? opponent->RewardCandies() : 0));
        // Level 0 means no badge and hides the whole group. With level 2 only image 1 is shown,
        // because 1 + 1 equals 2; a level above the number of images shows the group with no image
        // lit.
        const int badge = opponent ? opponent->RewardBadge() : 0;
        if (self._rewardBadgeGroup) self._rewardBadgeGroup->SetActive(badge > 0);
        for (std::size_t i = 0; i < self._rewardBadges.size(); ++i)
            if (self._rewardBadges[i]) self._rewardBadges[i]->gameObject().SetActive(badge == static_cast<int>(i) + 1);
        if (self._profileCardPlayer) self._profileCardPlayer->Refresh();
        // An empty team can't fight. OnFightButtonClicked tests the team again, as this state is
        // only as fresh as the last Refresh.
        if (self._fightButton) self._fightButton->interactable = !CollectionManager::FightTeam().empty();
    });
}

namespace {

// The table's one bug panel (built with the collection), shown here in its fight-setup mode.
BugPanel* TablePanel() {
    CollectionUIManager* collection = CollectionUIManager::Instance();
    return collection ? collection->_bugPanel.Get() : nullptr;
}

// Fight setup has no flag of its own: it is the panel being neither in capture nor in collection
// mode.
bool InFightSetupMode(const BugPanel& panel) { return !panel.IsCapture() && !panel.IsCollection(); }

// The arrows walk the active fight team; closing refreshes the setup screens and hands the panel
// back to the collection.
void HookPanel(BugPanel& panel) {
    // Add appends a handler, so hooking the same panel again would run each one twice.
    if (S().hookedPanel.Get() == &panel) return;
    S().hookedPanel = &panel;
    engine::Ref<BugPanel> ref(&panel);
    panel.onLeft.Add([ref](const BugDataPtr& bug) {
        // The bug at the start of the team has no previous one, so the arrow does nothing there;
        // onRight does the same at the other end.
        if (ref && InFightSetupMode(*ref) && CollectionManager::HasFightTeamPreviousBug(bug))
            ref->ChangeBug(CollectionManager::GetFightTeamPreviousBug(bug));
    });
    panel.onRight.Add([ref](const BugDataPtr& bug) {
        if (ref && InFightSetupMode(*ref) && CollectionManager::HasFightTeamNextBug(bug))
            ref->ChangeBug(CollectionManager::GetFightTeamNextBug(bug));
    });
    panel.onClosed.Add([ref] {
        // The mode is tested before Initialize changes it. A panel closed in another mode is left
        // as it is.
        if (!ref || !InFightSetupMode(*ref)) return;
        ref->Initialize(false, true);
        // Both setup screens open this one panel, so whichever of them is showing is redrawn; the
        // team may have changed meanwhile.
        FightSetupUIManager::With([](auto& setup) {
            if (setup.IsOpen()) FightSetupUIManager::Refresh();
        });
        FightSeasonSetupUIManager::With([](auto& season) {
            if (season.IsOpen()) FightSeasonSetupUIManager::Refresh();
        });
    });
}

}  // namespace

void FightSetupUIManager::OpenBugPanel(const BugDataPtr& bug) {
    if (!bug) return;
    BugPanel* panel = TablePanel();
    if (!panel) {
        // A table without the collection's panel: the team is edited in the collection.
        TableHUDManager::MoveToCollection();
        return;
    }
    HookPanel(*panel);
    // The mode comes before the bug and the opening, because the arrow and close handlers act only
    // in fight-setup mode.
    panel->Initialize(false, false);
    panel->Refresh(bug);
    panel->Open();
}

void FightSetupUIManager::CloseBugPanel() {
    // A panel opened for a capture or from the collection stays open.
    if (BugPanel* panel = TablePanel(); panel && panel->IsOpen() && InFightSetupMode(*panel)) panel->Close();
}

void FightSetupUIManager::OpenDeckPanel(const std::vector<BugDataPtr>& bugs) {
    With([&bugs](auto& self) {
        if (!self._deckPanel || bugs.empty()) return;
        self._deckPanel->Refresh(bugs);
        self._deckPanel->Open();
    });
}

void FightSetupUIManager::OnFightButtonClicked() {
    With([](auto& self) {
        // The flag goes up just before the dialogue starts, so further presses while it plays
        // don't start it, or the fight, again.
        if (self._starting) return;
        if (CollectionManager::FightTeam().empty()) {
            engine::Log::Warning("FightSetupUIManager: 队伍为空，不能开始战斗");
            return;
        }
        const OpponentDataObject* opponent = TournamentManager::CurrentOpponent();
        if (!opponent) return;
        self._starting = true;
        // Makes GlobalData::OpponentDataObject give the tournament opponent stored by
        // ShowCurrentOpponent, even if a season fight was the last one started.
        GlobalData::SetSeasonFightOnGoing(false);
        DialogueManager::StartDialogue(&opponent->DialogueStart(), [] { PostDialogue(); }, false, false);
    });
}

void FightSetupUIManager::PostDialogue() { SceneTransitionManager::LoadScene(SceneNames::SCENE_FIGHT, false); }

void FightSetupUIManager::OnButtonNextOpponentClicked() {
    TournamentManager::NextOpponent();
    // Refresh doesn't touch the opponent's card or the copy in GlobalData, so both calls are
    // needed after a move; without this one the fight would still get the opponent shown before.
    ShowCurrentOpponent();
    Refresh();
}

void FightSetupUIManager::OnButtonPreviousOpponentClicked() {
    TournamentManager::PreviousOpponent();
    ShowCurrentOpponent();
    Refresh();
}

void FightSetupUIManager::OnButtonBackToFightModeClicked() {
    TableHUDManager::SetFightMode(EFightMode::None);
    TableHUDManager::MoveToFightSetup();
}

void FightSetupUIManager::OnButtonBackToMapClicked() {
    TableHUDManager::SetFightMode(EFightMode::None);
    TableHUDManager::ActiveHudLayer(true);
    TableHUDManager::MoveToMap();
}
