#include "game/scenes/TableScreenCatalog.h"

#include "game/fightsetup/FightSetupScreens.h"
#include "game/hud/TableScreen.h"

void RegisterTableScreens() {
    TableScreens::Clear();
    // One line per screen: TableScreens::Register(ETablePanel::..., Build...Screen);
    TableScreens::Register(ETablePanel::FightModeChooser, FightSetupScreens::BuildFightModeScreen);
    TableScreens::Register(ETablePanel::FightSetup, FightSetupScreens::BuildFightSetupScreen);
    TableScreens::Register(ETablePanel::FightSeasonSetup, FightSetupScreens::BuildFightSeasonSetupScreen);
}
