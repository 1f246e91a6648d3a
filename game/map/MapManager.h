#pragma once
// The map screen: its destinations (the Farm first), the ticket panel and the bug book it
// opens for a destination, and the map scene's start: the save, the table, the scene-start
// tutorial, the way back to the fight setup after a fight and the first guide step.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

class DestinationDataObject;
class MapDestination;
class TicketGetPanel;

class MapManager : public Singleton<MapManager> {
public:
    static constexpr int GUIDE_FARM = 1;

    std::vector<engine::Ref<MapDestination>> _mapDestinations;
    engine::Ref<TicketGetPanel> _ticketGetPanel;

    static void Refresh();
    static void CloseDestinationsInfo();
    // The map's guide (tap the Farm, then Go) belongs to the map: it shows while the map is the
    // table's screen and its guide is not done, and closes when another screen takes the table.
    static void RefreshMapGuide(bool mapShown);
    static void OpenPokedexPanel(std::shared_ptr<DestinationDataObject> destination);
    static void OpenTicketGetPanel(std::shared_ptr<DestinationDataObject> destination);
    static bool IsPokedexOpened();
    static bool IsTicketGetOpened();
    static void ShowFarmInfo();
    static void GoToFarm();
    static void Initialize();

    // The bug book of a destination belongs to the collection's screens: they hand the map how to
    // open it and whether it is open. Without one the popups hide their bug-book button.
    using PokedexOpener = std::function<void(std::shared_ptr<DestinationDataObject>)>;
    static void RegisterPokedex(PokedexOpener open, std::function<bool()> isOpen);
    static bool HasPokedex();

    // The table the map sits on: the table's catalogue (game/scenes/TableScreenCatalog.cpp)
    // hands the map how to start the table's HUD and how to go back to the fight setup after a
    // fight, so the map needs nothing of the HUD. Without them the map starts alone.
    struct TableHooks {
        std::function<void()> start;
        std::function<void()> backToFightSetup;
    };
    static void SetTableHooks(TableHooks hooks);

    // Loads the save when the scene was started on its own and sets up the game data; the map
    // scene's builder runs it before building anything that shows the player's state.
    static void PrepareSceneStart();


protected:
    void Awake() override;
    void Start() override;
};
