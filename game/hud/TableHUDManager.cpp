#include "game/hud/TableHUDManager.h"

#include <initializer_list>

#include "engine/core/Engine.h"
#include "game/hud/TableScreen.h"

namespace {

const bool kResetRegistered = [] {
    engine::Engine::AddResetHandler([] { TableHUDManager::ResetStatics(); });
    return true;
}();

// Until the covering animation is built: close every other panel and open this one at once.
void Show(ETablePanel shown) {
    for (ETablePanel p : {ETablePanel::Collection, ETablePanel::Terrarium, ETablePanel::FightSetup,
                          ETablePanel::FightModeChooser, ETablePanel::FightSeasonSetup, ETablePanel::Shop})
        if (p != shown) TableScreen::Close(p);
    TableScreen::Open(shown);
}

}  // namespace

void TableHUDManager::ResetStatics() {
    _currentScreen = ETableHUDScreen::Map;
    _lastFightMode = EFightMode::None;
}

void TableHUDManager::Initialize() { _currentScreen = ETableHUDScreen::Map; }

void TableHUDManager::MoveToMap() {
    if (_currentScreen == ETableHUDScreen::Map) return;
    _currentScreen = ETableHUDScreen::Map;
    Show(ETablePanel::Map);
}

void TableHUDManager::MoveToCollection() {
    if (_currentScreen == ETableHUDScreen::Collection) return;
    _currentScreen = ETableHUDScreen::Collection;
    Show(ETablePanel::Collection);
}

void TableHUDManager::MoveToTerrarium() {
    if (_currentScreen == ETableHUDScreen::Terrarium) return;
    _currentScreen = ETableHUDScreen::Terrarium;
    Show(ETablePanel::Terrarium);
}

void TableHUDManager::MoveToShop() {
    if (_currentScreen == ETableHUDScreen::Shop) return;
    _currentScreen = ETableHUDScreen::Shop;
    Show(ETablePanel::Shop);
}

void TableHUDManager::MoveToFightSetup() {
    _currentScreen = ETableHUDScreen::FightSetup;
    switch (_lastFightMode) {
        case EFightMode::Normal: Show(ETablePanel::FightSetup); break;
        case EFightMode::Season: Show(ETablePanel::FightSeasonSetup); break;
        case EFightMode::None: Show(ETablePanel::FightModeChooser); break;
    }
}

void TableHUDManager::ActiveHudLayer(bool) {}
