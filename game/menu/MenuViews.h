#pragma once
// The menus' screens, built from the kit: the settings panel (main menu and pause menu), the
// credits, the reset dialog and the pause menu. Each returns its controller.
#include "engine/core/Transform.h"
#include "game/uikit/UIStyle.h"

class MenuPanelSettings;
class MenuPanelCredits;
class PauseMenuManager;

namespace MenuViews {

// "PanelSettings": a dialog layer at `sortingOrder`, hidden until opened. Its Back button closes
// it and then runs the panel's back step.
MenuPanelSettings* BuildSettingsPanel(engine::Transform& canvas, int sortingOrder = UIStyle::LayerDialog);
// "PanelCredits": the people behind the game and the link buttons.
MenuPanelCredits* BuildCreditsPanel(engine::Transform& canvas);
// "PauseMenu": Continue, Settings and Main menu on a veil above the game's screens.
PauseMenuManager* BuildPauseMenu(engine::Transform& canvas);

}  // namespace MenuViews
