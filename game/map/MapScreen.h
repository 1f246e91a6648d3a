#pragma once
// The map screen of the table: the board with the four destinations and their popups, the map
// manager and the ticket panel. Registered as the table's first screen.
#include "engine/core/Transform.h"
#include "game/hud/TableScreen.h"

class MapScreen : public TableScreen {
public:
    MapScreen() { panel = ETablePanel::Map; }
};

void BuildMapScreen(engine::Transform& table);
