#pragma once
// The pause menu every game scene offers: Escape (the platform's back key) and the pause buttons
// of the capture, fight and table screens open it; while it is open the game's time stands still,
// and closing it gives back the speed the game had.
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

    void DumpState(nlohmann::json& out) const override;

protected:
    void Update() override;
};
