#pragma once
// The pause menu every game scene offers: Escape (the platform's back key) and the pause buttons
// of the capture, fight and table screens open it; while it is open the game's time stands still,
// and closing it gives back the speed the game had. Its Main menu opens a main menu that waits for
// Continue; on the desktop it also ends the game (Quit).
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

class MenuPanelSettings;

class PauseMenuManager : public Singleton<PauseMenuManager> {
public:
    static void Open();
    static void Close();
    // A pause manager exists and its menu is shown.
    static bool IsOpened();

    engine::Ref<engine::GameObject> _pauseMenu;
    engine::Ref<MenuPanelSettings> _panelSettings;

    void OnButtonContinueClicked() { Close(); }
    void OnButtonSettingsClicked();
    void OnButtonMainMenuClicked();
    // Desktop only: a page is closed by its browser.
    void OnButtonQuitClicked();

    void DumpState(nlohmann::json& out) const override;

protected:
    void Update() override;
};
