#include "game/scenes/TableScreenCatalog.h"

#include "game/collection/CollectionUIManager.h"
#include "game/fightsetup/FightSetupScreens.h"
#include "game/hud/TableHUDManager.h"
#include "game/hud/TableScreen.h"
#include "game/map/MapManager.h"
#include "game/map/MapScreen.h"
#include "game/shop/ShopUIManager.h"
#include "game/terrarium/TerrariumUIManager.h"

void RegisterTableScreens() {
    TableScreens::Clear();
    // One line per screen, in the order they are placed on the table; the menu's buttons stand
    // top to bottom in the same order.
    using P = ETablePanel;
    TableScreens::Register(P::Map, BuildMapScreen, {"ButtonMap", "ui_map", TableHUDManager::MoveToMap});
    TableScreens::Register(P::Collection, BuildCollectionScreen, {"ButtonCollection", "ui_collection", TableHUDManager::MoveToCollection});
    TableScreens::Register(P::Terrarium, BuildTerrariumScreen);
    TableScreens::Register(P::FightModeChooser, FightSetupScreens::BuildFightModeScreen,
                           {"ButtonFight", "ui_fight", TableHUDManager::MoveToFightSetup});
    TableScreens::Register(P::FightSetup, FightSetupScreens::BuildFightSetupScreen, P::FightModeChooser);
    TableScreens::Register(P::FightSeasonSetup, FightSetupScreens::BuildFightSeasonSetupScreen, P::FightModeChooser);
    TableScreens::Register(P::Shop, BuildShopScreen, {"ButtonShop", "ui_shop", TableHUDManager::MoveToShop});
    // The map starts the table's HUD and, back from a fight, moves the table to the fight setup.
    MapManager::SetTableHooks({TableHUDManager::Initialize, TableHUDManager::MoveToFightSetup});
}
