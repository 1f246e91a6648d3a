#pragma once
// The map screen of the table: the board with the destinations and their popups, the map
// manager and the ticket panel. Registered as the table's first screen.
#include "engine/core/Transform.h"
#include "game/hud/TableScreen.h"

class MapScreen : public TableScreen {
public:
    MapScreen() { panel = ETablePanel::Map; }
    // Shown: the destinations refresh and the map's guide may show. Covered by another screen:
    // the destination's popup, which lives in the map's popup layer above every screen of the
    // table, closes with the guide.
    void OnTableShows(ETablePanel shown, ETablePanel from) override;
};

void BuildMapScreen(engine::Transform& table);
