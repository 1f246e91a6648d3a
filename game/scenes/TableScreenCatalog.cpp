#include "game/scenes/TableScreenCatalog.h"

#include "game/hud/TableScreen.h"

void RegisterTableScreens() {
    TableScreens::Clear();
    // One line per screen: TableScreens::Register(ETablePanel::..., Build...Screen);
}
