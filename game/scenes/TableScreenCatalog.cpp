#include "game/scenes/TableScreenCatalog.h"

#include <functional>
#include <optional>
#include <string>

#include "game/collection/CollectionUIManager.h"
#include "game/fightsetup/FightSetupScreens.h"
#include "game/hud/TableHUDManager.h"
#include "game/hud/TableScreen.h"
#include "game/map/MapManager.h"
#include "game/map/MapScreen.h"
#include "game/shop/ShopUIManager.h"
#include "game/terrarium/TerrariumUIManager.h"

namespace {

// The menu column of BUGSUMMER_TABLE_SCREENS.
TableMenuButton Button(std::string name, std::string key, std::function<void()> move = {}) {
    return {std::move(name), std::move(key), std::move(move)};
}
std::optional<ETablePanel> MarkedBy(ETablePanel panel) { return panel; }
std::optional<ETablePanel> NoButton() { return std::nullopt; }

}  // namespace

void RegisterTableScreens() {
    TableScreens::Clear();
    // The screens' entries (game/hud/TableScreen.h), in the order they are placed on the table.
#define BUGSUMMER_TABLE_SCREEN_REGISTER(panel, builder, menu) TableScreens::Register(ETablePanel::panel, builder, menu);
    BUGSUMMER_TABLE_SCREENS(BUGSUMMER_TABLE_SCREEN_REGISTER)
#undef BUGSUMMER_TABLE_SCREEN_REGISTER
    // The map starts the table's HUD and, back from a fight, moves the table to the fight setup.
    MapManager::SetTableHooks({TableHUDManager::Initialize, TableHUDManager::MoveToFightSetup});
}
