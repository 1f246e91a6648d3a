#pragma once
// One destination of the map: its name, its map record (looked up on first use), its species
// (resolved on first use) and the species unlocked on the current day. The capture, the bug
// generation, the catch bar and the achievements read the current one through GlobalData.
#include <memory>
#include <string>
#include <vector>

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

    EDestinationName DestinationName() const { return _destinationName; }
    // The record's Chinese or English name by the current language.
    const std::string& Name() const;
    int RequiredBootLevel() const;
    EMusicName Ambiance() const;
    int LevelMin() const;
    int LevelMax() const;
    bool ShouldMove() const;
    bool ShouldShrink() const;
    bool ShouldFade() const;
    ETicket Ticket() const;
    int TicketCount() const;  // tickets spent per visit (the record's TicketCost)
    int TicketCost() const;   // price of one ticket (the record's TicketExchange)

    // The destination's species in record order; a bug id without species logs and leaves an
    // empty entry. Built on first read.
    const std::vector<BugDataObjectPtr>& BugDatas() const;
    // The species of BugDatas, in order, whose DayLocked is not after the player's day (empty
    // entries skipped). Recomputed at each read.
    const std::vector<BugDataObjectPtr>& UnlockedBugsData() const;
    bool HasCaughtAllBugs() const;

    // The map record (null, with a log line, when the tables have none).
    const IMap* Map() const;
    // Clears both caches, as reloading the asset does.
    void ClearCaches();

private:
    EDestinationName _destinationName;
    mutable std::shared_ptr<const IMap> _map;
    mutable std::vector<BugDataObjectPtr> _bugsData;
    mutable bool _bugsResolved = false;
    mutable std::vector<BugDataObjectPtr> _unlockedBugsData;
};

using DestinationDataObjectPtr = std::shared_ptr<DestinationDataObject>;
