/*
 * Moves the table from one screen to another and keeps its counters and piggy-bank countdown
 * current. A move checks that its panel exists, records the new screen and hands a swap to
 * Transition, which runs it at once or stores it for the animation's dark frame; the swap then
 * goes through Show. Screen, panel and fight mode live in one static State, so moves work without
 * a HUD instance. The counters and countdown belong to the instance and run between OnEnable and
 * OnDisable.
 */
#include "game/hud/TableHUDManager.h"

#include <initializer_list>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/audio/SoundsManager.h"
#include "game/economy/DailySouvenirsPanel.h"
#include "game/economy/SummerPiggyBankPanel.h"
#include "game/flow/PauseMenuManager.h"
#include "game/hud/LeftMenuArrow.h"
#include "game/hud/TableScreen.h"
#include "game/platformreward/TTSidebarPanel.h"
#include "game/player/GameClock.h"
#include "game/player/PlayerData.h"
#include "game/widgets/RewardFX.h"
#include "game/widgets/RollingCounter.h"
#include "game/widgets/UIParams.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/Clickable.h"
#include "game/widgets/TooltipManager.h"

namespace {

// currentScreen changes when a move is accepted, currentPanel when its swap runs, so the two
// disagree while the covering animation plays.
struct State {
    ETableHUDScreen currentScreen = ETableHUDScreen::Map;
    ETablePanel currentPanel = ETablePanel::Map;
    EFightMode lastFightMode = EFightMode::None;
};

// Built on first call, so the state exists even for code that runs during static initialization.
State& S() {
    static State state;
    return state;
}

const engine::ResetHandler kReset([] { TableHUDManager::ResetStatics(); });

// A screen can be moved to only when one is registered for it (the map is the table itself).
bool Available(ETablePanel panel) {
    if (panel == ETablePanel::Map || TableScreen::Find(panel)) return true;
    engine::Log::Warning(std::string("TableHUDManager: no screen for ") + TablePanelName(panel) + "; staying where we are");
    return false;
}

// Points the menu's arrow at the button that marks `shown`; a screen without one leaves it.
void Arrow(ETablePanel shown) {
    // Several panels can share one menu button, so the shown panel is first mapped to the one that
    // owns the button.
    const std::optional<ETablePanel> marked = TableScreens::MenuPanelOf(shown);
    if (!marked) return;
    for (const TableScreens::MenuEntry& entry : TableScreens::Menu())
        if (entry.panel == *marked)
            TableHUDManager::With([&entry](auto& hud) {
                if (hud._arrow) hud._arrow->Refresh(entry.button.name);
            });
}

// Closes every screen but `shown` and the map underneath, tells the screens (the map closes its
// popups when covered), opens `shown` and moves the menu's arrow to its button.
void Show(ETablePanel shown) {
    // Read before currentPanel is overwritten, because TellShown needs both the old and the new
    // panel.
    const ETablePanel from = S().currentPanel;
    S().currentPanel = shown;
    TableScreen::CloseAllBut(shown);
    TableScreen::TellShown(shown, from);
    if (shown != ETablePanel::Map) TableScreen::Open(shown);
    Arrow(shown);
}

// Must agree with the switch in MoveToFightSetup: this picks the panel whose presence is checked,
// that one the panel shown. Season, for instance, checks FightSeasonSetup, and None checks the
// chooser.
ETablePanel FightPanel(EFightMode mode) {
    switch (mode) {
        case EFightMode::Normal: return ETablePanel::FightSetup;
        case EFightMode::Season: return ETablePanel::FightSeasonSetup;
        default: return ETablePanel::FightModeChooser;
    }
}

}  // namespace

void TableHUDManager::ResetStatics() { S() = State{}; }

void TableHUDManager::SetFightMode(EFightMode eFightMode) { S().lastFightMode = eFightMode; }
EFightMode TableHUDManager::LastFightMode() { return S().lastFightMode; }
ETableHUDScreen TableHUDManager::CurrentScreen() { return S().currentScreen; }
ETablePanel TableHUDManager::CurrentPanel() { return S().currentPanel; }

SummerPiggyBankDataObject& TableHUDManager::GetSummerPiggyBankDataObject() { return SummerPiggyBankDataObject::Shared(); }

// Sets the state to the map without closing or opening screens. lastFightMode is left alone, so
// the fight button still reopens the last setup.
void TableHUDManager::Initialize() {
    S().currentScreen = ETableHUDScreen::Map;
    S().currentPanel = ETablePanel::Map;
    engine::Log::Info("Table HUD: money " + std::to_string(PlayerData::Money()) + ", candies " +
                      std::to_string(PlayerData::Candies()) + ", day " + PlayerData::DayText());
    With([](auto& hud) {
        hud.RefreshCounters();
    });
    Arrow(ETablePanel::Map);
}

void TableHUDManager::Transition(std::function<void()> swap) {
    TableHUDManager* hud = Instance();
    // An inactive animator would not reach the dark frame and the swap would wait forever, so it
    // runs directly.
    if (!hud || !hud->_animator || !hud->_animator->gameObject().activeInHierarchy()) {
        swap();
        return;
    }
    // There is one slot: a move accepted before the dark frame replaces the waiting swap, and just
    // the newer one runs.
    hud->_transitionAction = std::move(swap);
    hud->_animator->SetTrigger(ANIMATOR_TRIGGER_TRANSITION);
}

void TableHUDManager::OnAnimatorTransitionDark() {
    // Emptied before the call, so a swap that starts another transition does not have its new
    // action wiped afterwards. The explicit nullptr matters because a moved-from std::function has
    // no guaranteed content, and IsTransitioning reads it. A dark frame with nothing stored does
    // nothing.
    std::function<void()> swap = std::move(_transitionAction);
    _transitionAction = nullptr;
    if (swap) swap();
}

void TableHUDManager::MoveToMap() {
    if (S().currentScreen == ETableHUDScreen::Map) return;
    S().currentScreen = ETableHUDScreen::Map;
    Transition([] { Show(ETablePanel::Map); });
}

void TableHUDManager::MoveToCollection() {
    // The state is written after both checks, so a refused move leaves currentScreen as it was.
    // The second test also keeps a repeated click from restarting the animation.
    if (S().currentScreen == ETableHUDScreen::Collection || !Available(ETablePanel::Collection)) return;
    S().currentScreen = ETableHUDScreen::Collection;
    Transition([] {
        ActiveHudLayer(false);
        Show(ETablePanel::Collection);
        TutorialManager::TryCollectionTutorial();
    });
}

void TableHUDManager::MoveToTerrarium() {
    if (S().currentScreen == ETableHUDScreen::Terrarium || !Available(ETablePanel::Terrarium)) return;
    S().currentScreen = ETableHUDScreen::Terrarium;
    Transition([] {
        ActiveHudLayer(false);
        Show(ETablePanel::Terrarium);
    });
}

void TableHUDManager::MoveToShop() {
    if (S().currentScreen == ETableHUDScreen::Shop || !Available(ETablePanel::Shop)) return;
    S().currentScreen = ETableHUDScreen::Shop;
    // Plays when the move is accepted, ahead of the dark frame where the shop appears.
    SoundsManager::PlaySound(ESoundName::ShopEnter);
    Transition([] {
        ActiveHudLayer(false);
        Show(ETablePanel::Shop);
        TutorialManager::TryShopTutorial();
    });
}

void TableHUDManager::MoveToFightSetup() {
    if (!Available(FightPanel(S().lastFightMode))) return;
    S().currentScreen = ETableHUDScreen::FightSetup;
    Transition([] {
        ActiveHudLayer(false);
        // The mode is read at the swap: a chooser that set it just before moving is followed.
        switch (S().lastFightMode) {
            case EFightMode::Normal:
                Show(ETablePanel::FightSetup);
                TutorialManager::TryFightSetupTutorial();
                break;
            case EFightMode::Season: Show(ETablePanel::FightSeasonSetup); break;
            case EFightMode::None: Show(ETablePanel::FightModeChooser); break;
        }
    });
}

void TableHUDManager::MoveTo(ETablePanel panel) {
    if (panel == ETablePanel::Map) return MoveToMap();
    // Compares panels, not screens, because Other stands for many panels: going from one such
    // panel to another must still work.
    if (S().currentPanel == panel || !Available(panel)) return;
    S().currentScreen = ETableHUDScreen::Other;
    Transition([panel] {
        ActiveHudLayer(false);
        Show(panel);
    });
}

// Hides by alpha and leaves the object active, so OnDisable does not run and the listeners and
// countdown carry on. The two other flags go along because an invisible group would otherwise
// still take clicks.
void TableHUDManager::ActiveHudLayer(bool val) {
    With([val](auto& hud) {
        if (!hud._canvasGroup) return;
        hud._canvasGroup->alpha = val ? 1.0f : 0.0f;
        hud._canvasGroup->interactable = val;
        hud._canvasGroup->blocksRaycasts = val;
    });
}

void TableHUDManager::GetSummerPiggyBank() {
    With([](auto& hud) {
        // An inactive HUD needs nothing here, since OnEnable recomputes and starts the countdown
        // anyway.
        if (!hud.gameObject().activeInHierarchy()) return;
        // StartCountdown does nothing while a loop runs, so the old one has to be stopped first.
        hud.StopCountdown();
        hud.UpdateSummerPiggyBank();
        hud.StartCountdown();
    });
}

void TableHUDManager::ChangeTTSidebarButton() {
    With([](auto& hud) {
        if (hud._tTSidebarButton) hud._tTSidebarButton->SetActive(false);
    });
}

void TableHUDManager::FlyToCounters(engine::Transform& from, bool money, bool candies) {
    With([&from, money, candies](auto& hud) {
        if (money && hud._moneyText) RewardFX::Fly(from, hud._moneyText->transform(), UIParams::IconCoin());
        if (candies && hud._candiesText) RewardFX::Fly(from, hud._candiesText->transform(), UIParams::IconCandy());
    });
}

void TableHUDManager::RefreshCounters() {
    if (_moneyText) RollingCounter::Show(*_moneyText, PlayerData::Money());
    if (_candiesText) RollingCounter::Show(*_candiesText, PlayerData::Candies());
    if (_dayText) _dayText->SetText(PlayerData::DayText());
}

void TableHUDManager::OnEnable() {
    RefreshCounters();
    engine::Ref<TableHUDManager> self(this);
    const auto refresh = [self] {
        if (self) self->RefreshCounters();
    };
    _moneyListener = PlayerData::OnMoneyChangedEvent().Add(refresh);
    _candiesListener = PlayerData::OnCandiesChangedEvent().Add(refresh);
    // Sized to the buttons up front so that both lists share an index; a button without a
    // Clickable keeps 0.
    _clickListeners.assign(_menuButtons.size(), 0);
    for (std::size_t i = 0; i < _menuButtons.size(); ++i)
        if (Clickable* clickable = _menuButtons[i].clickable.Get()) {
            const ETablePanel panel = _menuButtons[i].panel;
            _clickListeners[i] = clickable->OnClickEvent.Add([self, panel] {
                if (self) self->OnMenuClicked(panel);
            });
        }
    // The host's side bar never reports back in this build; the development switch stands in
    // for it until the reward is taken.
    if (_tTSidebarButton)
        _tTSidebarButton->SetActive(PlatformRewardPanels::ShownOnThisHost() && !PlayerData::HasGetTTSideReward());
    UpdateSummerPiggyBank();
    StartCountdown();
}

void TableHUDManager::OnDisable() {
    PlayerData::OnMoneyChangedEvent().Remove(_moneyListener);
    PlayerData::OnCandiesChangedEvent().Remove(_candiesListener);
    // Bounded by both lists, so a button list changed since OnEnable cannot index past the stored
    // listeners.
    for (std::size_t i = 0; i < _menuButtons.size() && i < _clickListeners.size(); ++i)
        if (Clickable* clickable = _menuButtons[i].clickable.Get()) clickable->OnClickEvent.Remove(_clickListeners[i]);
    _clickListeners.clear();
    StopCountdown();
}

void TableHUDManager::StartCountdown() {
    // Keeps it to one loop at a time; a loop that ended because the bank was full can be started
    // again.
    if (_sequence.IsRunning()) return;
    _sequence = StartCoroutine(CountdownLoop());
}

void TableHUDManager::StopCountdown() {
    if (_sequence.IsRunning()) StopCoroutine(_sequence);
    _sequence = {};
}

// Uses the active state of _SummerPiggyBankName as its end signal: UpdateSummerPiggyBank turns it
// on when the bank is full. A bank already full on entry ends the loop before the first wait.
// Without that object the loop goes on until StopCountdown. The wait is in real time, so pausing
// the game does not hold the countdown.
engine::Coroutine TableHUDManager::CountdownLoop() {
    if (_SummerPiggyBankName) _SummerPiggyBankName->SetActive(false);
    for (;;) {
        UpdateSummerPiggyBank();
        if (_SummerPiggyBankName && _SummerPiggyBankName->activeSelf()) co_return;  // full: the timer stops
        co_await engine::WaitForSecondsRealtime{1.0f};
    }
}

void TableHUDManager::UpdateSummerPiggyBank() {
    const SummerPiggyBankData entry = SummerPiggyBankDataObject::Shared().CurrentEntry(PlayerData::SummerPiggyBankLevel());
    // Taken once, so the full test and the countdown text judge the same moment.
    const std::int64_t now = GameClock::NowUnix();
    const std::int64_t start = SummerPiggyBankDataObject::PlayerStartUnix();
    const bool full = SummerPiggyBankDataObject::IsFull(entry, start, now);
    if (_SummerPiggyBankTime) {
        _SummerPiggyBankTime->SetText(full ? std::string() : SummerPiggyBankDataObject::CountdownText(entry, start, now));
        // The countdown and its caption ("Full in") go together.
        _SummerPiggyBankTime->gameObject().SetActive(!full);
    }
    // Shown exactly when the countdown is hidden; CountdownLoop depends on this being set on every
    // update.
    if (_SummerPiggyBankName) _SummerPiggyBankName->SetActive(full);
}

void TableHUDManager::OnMenuClicked(ETablePanel panel) {
    SoundsManager::PlaySound(ESoundName::ClicMid);
    // A menu entry with its own move function uses it, which keeps extras such as the shop's sound
    // and tutorial; an entry without one, or a panel not in the menu, takes the generic MoveTo.
    for (const TableScreens::MenuEntry& entry : TableScreens::Menu())
        if (entry.panel == panel) return entry.button.move ? entry.button.move() : MoveTo(panel);
    MoveTo(panel);
}

void TableHUDManager::OnButtonPauseMenuClicked() { PauseMenuManager::Open(); }

void TableHUDManager::OnButtonSummerPiggyBankClicked() {
    TooltipManager::DeactivateTooltip();
    if (!_summerPiggyBankPanel) return;
    // Refreshed before opening, so the panel does not appear with old values. The two handlers
    // below keep the same order.
    _summerPiggyBankPanel->Refresh();
    _summerPiggyBankPanel->Open();
}

void TableHUDManager::OnButtonDailySouvenirsClicked() {
    TooltipManager::DeactivateTooltip();
    if (!_dailySouvenirsPanel) return;
    _dailySouvenirsPanel->Refresh();
    _dailySouvenirsPanel->Open();
}

void TableHUDManager::OnButtonTTSideBarClicked() {
    TooltipManager::DeactivateTooltip();
    if (!_tTSidebarPanel) return;
    _tTSidebarPanel->Refresh();
    _tTSidebarPanel->Open();
}

// During a move from map to shop this gives currentScreen 4 with currentPanel still the map's name
// and transitioning true; after the swap the panel follows. Without a canvas group hudLayerShown
// is false.
void TableHUDManager::DumpState(nlohmann::json& out) const {
    out["currentScreen"] = static_cast<int>(S().currentScreen);
    out["currentPanel"] = TablePanelName(S().currentPanel);
    out["lastFightMode"] = static_cast<int>(S().lastFightMode);
    out["transitioning"] = IsTransitioning();
    out["hudLayerShown"] = _canvasGroup ? _canvasGroup->alpha > 0.5f : false;
}
