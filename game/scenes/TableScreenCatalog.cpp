#include "game/scenes/TableScreenCatalog.h"

#include "game/collection/CollectionUIManager.h"
#include "game/fightsetup/FightSetupScreens.h"
#include "game/hud/TableScreen.h"
#include "game/map/MapScreen.h"
#include "game/shop/ShopUIManager.h"
#include "game/terrarium/TerrariumUIManager.h"

void RegisterTableScreens() {
    TableScreens::Clear();
    // One line per screen, in the order they are placed on the table.
    TableScreens::Register(ETablePanel::Map, BuildMapScreen);
    TableScreens::Register(ETablePanel::Collection, BuildCollectionScreen);
    TableScreens::Register(ETablePanel::Terrarium, BuildTerrariumScreen);
    TableScreens::Register(ETablePanel::FightModeChooser, FightSetupScreens::BuildFightModeScreen);
    TableScreens::Register(ETablePanel::FightSetup, FightSetupScreens::BuildFightSetupScreen);
    TableScreens::Register(ETablePanel::FightSeasonSetup, FightSetupScreens::BuildFightSeasonSetupScreen);
    TableScreens::Register(ETablePanel::Shop, BuildShopScreen);
}
