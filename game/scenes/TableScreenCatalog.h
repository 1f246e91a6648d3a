#pragma once
// The screens of the map table, each registered with its builder. A new screen is a member of
// ETablePanel (game/hud/TableScreen.h), its name in the HUD's PanelName and a line here; the HUD
// opens it and closes it with the others. A button for it in the left menu is still written into
// the menu's lists (game/scenes/MapScene.cpp, TableHUDManager's click handlers).
void RegisterTableScreens();
