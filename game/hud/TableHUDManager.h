#pragma once
// The map table: swaps the map, collection, terrarium, fight setup and shop screens behind a
// covering animation (the swap runs at its darkest moment), and carries the money, candy and day
// counters, the piggy-bank countdown and the buttons for the piggy bank, the daily rewards and
// the pause menu. Screens are whatever TableScreens registered: a move to a screen that nobody
// registered is refused with a warning, so the table never hides its own buttons for nothing.
//
// Without a HUD in the scene (a screen tested on its own canvas) a move swaps at once.
#include <functional>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/economy/SummerPiggyBankDataObject.h"
#include "game/hud/EFightMode.h"
#include "game/hud/ETableHUDScreen.h"
#include "game/hud/TableScreen.h"

class LeftMenuArrow;
class Clickable;
class SummerPiggyBankPanel;
class DailySouvenirsPanel;
class TTSidebarPanel;

class TableHUDManager : public Singleton<TableHUDManager> {
public:
    static constexpr const char* ANIMATOR_TRIGGER_TRANSITION = "Transition";

    // ---- scene data ----
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _moneyText, _candiesText, _dayText;
    engine::Ref<LeftMenuArrow> _arrow;
    // The left menu's buttons, top to bottom, with the panel each opens (TableScreens::Menu).
    struct MenuButton {
        ETablePanel panel;
        engine::Ref<Clickable> clickable;
    };
    std::vector<MenuButton> _menuButtons;
    engine::Ref<engine::Text> _SummerPiggyBankTime;
    engine::Ref<engine::GameObject> _SummerPiggyBankName;
    engine::Ref<SummerPiggyBankPanel> _summerPiggyBankPanel;
    engine::Ref<DailySouvenirsPanel> _dailySouvenirsPanel;
    engine::Ref<TTSidebarPanel> _tTSidebarPanel;
    engine::Ref<engine::GameObject> _tTSidebarButton;

    // ---- class-wide ----
    static void Initialize();
    static void MoveToMap();
    static void MoveToCollection();
    static void MoveToTerrarium();
    static void MoveToShop();
    // Runs even when the fight setup is already current: the fight screens use it to switch
    // between the mode chooser and the two setups.
    static void MoveToFightSetup();
    // A registered screen without a move of its own: the HUD layer hides and the screen opens.
    static void MoveTo(ETablePanel panel);
    static void ActiveHudLayer(bool val);
    static void SetFightMode(EFightMode eFightMode);
    static EFightMode LastFightMode();
    static ETableHUDScreen CurrentScreen();
    // The panel the table shows (of the fight setup, the one of the three that is up).
    static ETablePanel CurrentPanel();
    static SummerPiggyBankDataObject& GetSummerPiggyBankDataObject();
    // Recomputes the countdown and restarts its timer (after the bank was emptied).
    static void GetSummerPiggyBank();
    static void ChangeTTSidebarButton();
    // A claimed reward's moment: coins and / or candies fly from `from` to the HUD's counters.
    static void FlyToCounters(engine::Transform& from, bool money, bool candies);
    static void ResetStatics();

    // ---- button handlers ----
    // A click on the menu button of `panel`: its registered move.
    void OnMenuClicked(ETablePanel panel);
    void OnButtonPauseMenuClicked();
    void OnButtonSummerPiggyBankClicked();
    void OnButtonDailySouvenirsClicked();
    void OnButtonTTSideBarClicked();
    // The covering animation's darkest frame.
    void OnAnimatorTransitionDark();

    void RefreshCounters();
    bool IsTransitioning() const { return static_cast<bool>(_transitionAction); }

    void DumpState(nlohmann::json& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Runs `swap` now without a HUD, else at the dark moment of the covering animation.
    static void Transition(std::function<void()> swap);
    void UpdateSummerPiggyBank();
    void StartCountdown();
    void StopCountdown();
    engine::Coroutine CountdownLoop();

    std::function<void()> _transitionAction;
    engine::CoroutineHandle _sequence;
    int _moneyListener = 0, _candiesListener = 0;
    std::vector<int> _clickListeners;  // one per menu button
};
