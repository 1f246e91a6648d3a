#pragma once
// Registers the screens of the map table, each with its builder and its place in the left menu,
// from their entries in BUGSUMMER_TABLE_SCREENS (game/hud/TableScreen.h). A new screen is one
// entry there and the include of its builder here; the HUD builds its button, moves to it and
// closes it with the others.
void RegisterTableScreens();
