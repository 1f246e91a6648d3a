#pragma once
// A screen placed on the map table. Each screen is one entry of BUGSUMMER_TABLE_SCREENS below: its
// panel, its builder and its place in the left menu. The entries make the panels (ETablePanel)
// and are registered by game/scenes/TableScreenCatalog.cpp (which includes the builders; nothing
// else expands the builder column). Each built screen carries a TableScreen component naming its
// panel. The table HUD builds its menu from the registrations and opens and closes whatever
// screen is registered under a panel, so a screen is added without touching the HUD.
//
// The fight setup has three panels that take turns (the mode chooser and the normal and season
// setups); the HUD shows one of them, and the menu's fight button marks all three.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The table's screens, one entry each, in the order they are placed on the table and the HUD
// closes them: X(panel, builder, menu), where menu is
//   Button(name, label key, move)  a left-menu button (buttons stand top to bottom in this order;
//                                  Button(name, key) moves by the HUD's generic MoveTo),
//   MarkedBy(ETablePanel::P)       no button of its own, the arrow points at P's while it shows,
//   NoButton()                     no button.
#define BUGSUMMER_TABLE_SCREENS(X) \
    X(Map, BuildMapScreen, Button("ButtonMap", "ui_map", TableHUDManager::MoveToMap)) \
    X(Collection, BuildCollectionScreen, Button("ButtonCollection", "ui_collection", TableHUDManager::MoveToCollection)) \
    X(Terrarium, BuildTerrariumScreen, NoButton()) \
    X(FightModeChooser, FightSetupScreens::BuildFightModeScreen, Button("ButtonFight", "ui_fight", TableHUDManager::MoveToFightSetup)) \
    X(FightSetup, FightSetupScreens::BuildFightSetupScreen, MarkedBy(ETablePanel::FightModeChooser)) \
    X(FightSeasonSetup, FightSetupScreens::BuildFightSeasonSetupScreen, MarkedBy(ETablePanel::FightModeChooser)) \
    X(Shop, BuildShopScreen, Button("ButtonShop", "ui_shop", TableHUDManager::MoveToShop))

enum class ETablePanel : int {
#define BUGSUMMER_TABLE_PANEL_MEMBER(name, builder, menu) name,
    BUGSUMMER_TABLE_SCREENS(BUGSUMMER_TABLE_PANEL_MEMBER)
#undef BUGSUMMER_TABLE_PANEL_MEMBER
    Count
};

// The panel's name ("Shop"); "?" for Count.
const char* TablePanelName(ETablePanel panel);

class TableScreen : public engine::Component {
public:
    ETablePanel panel = ETablePanel::Map;

    // Default: show or hide the screen's object. Screens override to refresh their content.
    virtual void OpenScreen();
    virtual void CloseScreen();
    bool IsOpen() const;
    // Every awake screen hears which panel the table now shows and which it showed before, just
    // before the shown one opens (the map closes its popups and guide when another screen covers
    // it; the collection opened from a fight setup starts on the team).
    virtual void OnTableShows(ETablePanel shown, ETablePanel from) {
        (void)shown;
        (void)from;
    }
    // The fight setup's three panels.
    static bool IsFightSetup(ETablePanel panel) {
        return panel == ETablePanel::FightSetup || panel == ETablePanel::FightModeChooser || panel == ETablePanel::FightSeasonSetup;
    }

    // The screen registered under `panel` in the loaded scenes, or none.
    static TableScreen* Find(ETablePanel panel);
    static void Open(ETablePanel panel);
    static void Close(ETablePanel panel);
    // Closes every screen of the loaded scenes but `shown` and the map underneath, in panel order.
    static void CloseAllBut(ETablePanel shown);
    // Tells every awake screen, in panel order, that the table shows `shown` (OnTableShows).
    static void TellShown(ETablePanel shown, ETablePanel from);

protected:
    void Awake() override;
    void OnDestroy() override;
};

// A button of the table's left menu.
struct TableMenuButton {
    std::string name;            // of the button's object ("ButtonShop"); the arrow's trigger too
    std::string key;             // language key of its label
    std::function<void()> move;  // what a click does; empty: the HUD's move to the panel
};

// The builders of the table's screens, in the order they are placed on the table, and the menu
// made from them.
class TableScreens {
public:
    using Builder = std::function<void(engine::Transform& table)>;
    // A screen without a button of its own; `marks`, when given, names the panel whose button the
    // menu's arrow points at while this screen shows (the fight setups mark the fight button).
    // Registering a panel again replaces its builder and keeps its button.
    static void Register(ETablePanel panel, Builder builder, std::optional<ETablePanel> marks = std::nullopt);
    // A screen with its button in the left menu; buttons stand top to bottom in registration order.
    static void Register(ETablePanel panel, Builder builder, TableMenuButton button);
    // Builds every registered screen under `table`, each starting closed except the map.
    static void BuildAll(engine::Transform& table);
    static void Clear();

    struct MenuEntry {
        ETablePanel panel;
        TableMenuButton button;
    };
    // The left menu, top to bottom.
    static std::vector<MenuEntry> Menu();
    // The panel whose menu button marks `shown` (itself, the one it names, or none).
    static std::optional<ETablePanel> MenuPanelOf(ETablePanel shown);
    // The registered panels, in registration order.
    static std::vector<ETablePanel> Registered();
};
