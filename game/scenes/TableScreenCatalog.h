#pragma once
// The screens of the map table, each registered with its builder. Add a screen here; the table
// HUD needs no change.
void RegisterTableScreens();
