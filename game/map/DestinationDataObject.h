#pragma once
// One destination of the map: its table row, its species and which of them the current day has
// unlocked. The capture, bug-generation, catch-bar, achievement and music code read it through
// the current destination of GlobalData; the map screen shows it.
//
// One shared object per destination (Get). The table row and the species list are looked up on
// first use and forgotten on Reload, so they follow the tables of the running game.
#include <memory>
#include <string>
#include <vector>

#include "game/audio/EMusicName.h"
#include "game/bugs/BugDataObject.h"
#include "game/config/IMap.h"
#include "game/economy/EDestinationName.h"
#include "game/economy/ETicket.h"

class DestinationDataObject {
public:
    explicit DestinationDataObject(EDestinationName destinationName) : _destinationName(destinationName) {}
    // A destination whose map record is already known (tools and tests without the tables).
    DestinationDataObject(EDestinationName destinationName, std::shared_ptr<const IMap> map)
        : _destinationName(destinationName), _map(std::move(map)) {}

    // The shared object of a destination (none for a value that is no destination).
    static std::shared_ptr<DestinationDataObject> Get(EDestinationName destinationName);
    // Every destination, in the order of the destination list (game/economy/DestinationList.h).
    static const std::vector<EDestinationName>& All();

    EDestinationName DestinationName() const { return _destinationName; }
    // The language-table key of the destination's name ("farm", "lake", ...).
    std::string NameKey() const;
    std::string Name() const;  // the row's name in the game's language
    int RequiredBootLevel() const { return Map() ? Map()->RequiredBootLevel : 0; }
    EMusicName Ambiance() const { return Map() ? Map()->MusicName : EMusicName::None; }
    int LevelMin() const { return Map() ? Map()->LevelMin : 0; }
    int LevelMax() const { return Map() ? Map()->LevelMax : 0; }
    bool ShouldMove() const { return Map() && Map()->ShouldMove == 1; }
    bool ShouldShrink() const { return Map() && Map()->ShouldShrink == 1; }
    bool ShouldFade() const { return Map() && Map()->ShouldFade == 1; }
    ETicket Ticket() const { return Map() ? Map()->TicketType : static_cast<ETicket>(-1); }
    // Tickets spent to enter (the row's TicketCost).
    int TicketCount() const { return Map() ? Map()->TicketCost : 0; }
    // Money for one ticket at the ticket panel (the row's TicketExchange).
    int TicketCost() const { return Map() ? Map()->TicketExchange : 0; }
    int AdTicketMax() const { return Map() ? Map()->AdTicketMax : 0; }
    float AdTicketInterval() const { return Map() ? Map()->AdTicketInterval : 0.0f; }

    // The row; none (and an error logged once) when the tables lack it.
    const IMap* Map() const;
    // The destination's species in table order; a bug id without species data leaves an empty slot.
    const std::vector<BugDataObjectPtr>& BugDatas() const;
    // The species of BugDatas unlocked on the player's current day, in order.
    const std::vector<BugDataObjectPtr>& UnlockedBugsData() const;
    bool HasCaughtAllBugs() const;

    // Setting the cached row or species from outside is allowed but logged.
    void SetMap(const IMap& map);
    void SetBugDatas(std::vector<BugDataObjectPtr> bugDatas);
    // Forgets the cached row and species (tables reloaded).
    void Reload();
    static void ReloadAll();

private:
    EDestinationName _destinationName;
    mutable std::shared_ptr<const IMap> _map;
    mutable bool _bugsBuilt = false;
    mutable std::vector<BugDataObjectPtr> _bugsData;
    mutable std::vector<BugDataObjectPtr> _unlockedBugsData;
};
