#pragma once
// "Menu - Main": loads the save every time it opens, sets the menu music, fills the loading bar
// in ten ticks and then goes on by itself, to the map or (the first time) to the intro. The
// settings and credits panels stop the bar; coming back to the main panel starts it again. A
// damaged save that was set aside is told once, and the bar waits until the player has read it.
// A press or a key of the player's on the menu keeps the game there: the bar goes, and the menu
// waits for Continue. So does a menu the player asked for from the pause menu.
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/menu/MenuPanelCredits.h"
#include "game/menu/MenuPanelMain.h"
#include "game/menu/MenuPanelSettings.h"

class MainMenuManager : public Singleton<MainMenuManager> {
public:
    static constexpr float LOADING_TICK = 0.05f;
    static constexpr float LOADING_STEP = 0.1f;

    engine::Ref<MenuPanelMain> _panelMain;
    engine::Ref<MenuPanelSettings> _panelSettings;
    engine::Ref<MenuPanelCredits> _panelCredits;
    engine::Ref<engine::Text> _versionText;
    engine::Ref<engine::Slider> _progressSlider;
    engine::Ref<engine::GameObject> _loadingLabel;  // "Loading…" over the bar
    // The notice about a damaged save (its text is the child "Text"), hidden until needed.
    engine::Ref<engine::GameObject> _recoveryNotice;
    engine::Ref<engine::Text> _recoveryNoticeText;
    // While one of these is shown (the recovery notice, the demo import) the bar waits.
    std::vector<engine::Ref<engine::GameObject>> _blockingPopups;

    void OpenPanelMain();
    static void OpenPanelSettings();
    static void OpenPanelCredits();
    void OnRecoveryNoticeClosed();

    // The next main menu to open waits for Continue (the pause menu's Main menu button).
    static void WaitForContinueNextTime();
    // The menu waits for Continue: the player pressed something on it or came from the pause menu.
    bool IsWaitingForContinue() const { return _waitForContinue; }

    int Ticks() const { return _ticks; }
    bool IsBarRunning() const { return _timer.IsRunning(); }
    // Stops the bar where it is: the menu then stays until one of its buttons is pressed.
    void StopBar();
    void DumpState(nlohmann::json& out) const override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Coroutine LoadingBar();
    void WaitForContinue(const char* why);
    void ShowRecoveryNotice();

    engine::CoroutineHandle _timer;
    int _ticks = 0;
    bool _waitForContinue = false;
    bool AnyBlockingPopup() const;
    void ShowVersion();

    int _languageRefresh = 0;
};
