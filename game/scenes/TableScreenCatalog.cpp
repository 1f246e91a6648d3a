#include "game/scenes/TableScreenCatalog.h"

#include "game/collection/CollectionUIManager.h"
#include "game/hud/TableScreen.h"
#include "game/terrarium/TerrariumUIManager.h"

void RegisterTableScreens() {
    TableScreens::Clear();
    // One line per screen: TableScreens::Register(ETablePanel::..., Build...Screen);
    TableScreens::Register(ETablePanel::Collection, BuildCollectionScreen);
    TableScreens::Register(ETablePanel::Terrarium, BuildTerrariumScreen);
}
