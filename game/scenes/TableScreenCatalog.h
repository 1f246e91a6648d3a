#pragma once
// The screens of the map table, each registered with its builder and, when the left menu has a
// button for it, that button. A new screen is a member of BUGSUMMER_TABLE_PANELS
// (game/hud/TableScreen.h) and a line here; the HUD builds its button, moves to it and closes it
// with the others.
void RegisterTableScreens();
