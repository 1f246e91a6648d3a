#pragma once
// The main menu's first panel: Continue (on to the map, or to the intro the first time),
// Settings and Credits (each replaces this panel), Quit.
#include "game/menu/MenuPanel.h"

class MenuPanelMain : public MenuPanel {
public:
    void Open() override { SetButtonsInteractable(true); }
    void Close() override { SetButtonsInteractable(false); }

    void OnButtonContinueClicked();
    void OnButtonSettingsClicked();
    void OnButtonCreditsClicked();
    void OnButtonQuitClicked();

};
