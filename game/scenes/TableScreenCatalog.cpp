#include "game/scenes/TableScreenCatalog.h"

#include "game/fightsetup/FightSetupScreens.h"
#include "game/hud/TableScreen.h"
#include "game/map/MapScreen.h"
#include "game/shop/ShopUIManager.h"

void RegisterTableScreens() {
    TableScreens::Clear();
    // One line per screen: TableScreens::Register(ETablePanel::..., Build...Screen);
    TableScreens::Register(ETablePanel::Map, BuildMapScreen);
    TableScreens::Register(ETablePanel::Shop, BuildShopScreen);
    TableScreens::Register(ETablePanel::FightModeChooser, FightSetupScreens::BuildFightModeScreen);
    TableScreens::Register(ETablePanel::FightSetup, FightSetupScreens::BuildFightSetupScreen);
    TableScreens::Register(ETablePanel::FightSeasonSetup, FightSetupScreens::BuildFightSeasonSetupScreen);
}
