#pragma once
// The map table: swaps the map, collection, terrarium, fight setup and shop screens behind a
// covering animation, and carries the money, candy and day counters and the buttons for the
// piggy bank, the daily rewards and the pause menu.
#include "game/core/Singleton.h"
#include "game/hud/EFightMode.h"
#include "game/hud/ETableHUDScreen.h"

class TableHUDManager : public Singleton<TableHUDManager> {
public:
    static void Initialize();
    static void MoveToMap();
    static void MoveToCollection();
    static void MoveToTerrarium();
    static void MoveToShop();
    // Runs even when the fight setup is already current: the fight screens use it to switch
    // between the mode chooser and the two setups.
    static void MoveToFightSetup();
    static void ActiveHudLayer(bool val);
    static void SetFightMode(EFightMode eFightMode) { _lastFightMode = eFightMode; }
    static EFightMode LastFightMode() { return _lastFightMode; }
    static ETableHUDScreen CurrentScreen() { return _currentScreen; }
    static void ResetStatics();

    const char* TypeName() const override { return "TableHUDManager"; }

private:
    static inline ETableHUDScreen _currentScreen = ETableHUDScreen::Map;
    static inline EFightMode _lastFightMode = EFightMode::None;
};
