#pragma once
// A screen placed on the map table. Each screen is built by a builder of its own, listed in
// game/scenes/TableScreenCatalog.cpp, and carries a TableScreen component naming its panel; the
// table HUD opens and closes whatever screen is registered under a panel, so screens are added
// without touching the HUD.
//
// The fight setup has three panels that take turns (the mode chooser and the normal and season
// setups); the HUD shows one of them.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

enum class ETablePanel : int {
    Map = 0,
    Collection,
    Terrarium,
    FightSetup,
    FightModeChooser,
    FightSeasonSetup,
    Shop,
    Count
};

class TableScreen : public engine::Component {
public:
    ETablePanel panel = ETablePanel::Map;

    // Default: show or hide the screen's object. Screens override to refresh their content.
    virtual void OpenScreen();
    virtual void CloseScreen();
    bool IsOpen() const;

    // The screen registered under `panel` in the loaded scenes, or none.
    static TableScreen* Find(ETablePanel panel);
    static void Open(ETablePanel panel);
    static void Close(ETablePanel panel);
    // Closes every screen of the loaded scenes but `shown` and the map underneath, in panel order.
    static void CloseAllBut(ETablePanel shown);


protected:
    void Awake() override;
    void OnDestroy() override;
};

// The builders of the table's screens, in the order they are placed on the table.
class TableScreens {
public:
    using Builder = std::function<void(engine::Transform& table)>;
    static void Register(ETablePanel panel, Builder builder);
    // Builds every registered screen under `table`, each starting closed except the map.
    static void BuildAll(engine::Transform& table);
    static void Clear();
};
