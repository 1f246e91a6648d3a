/*
 * Plain value record for one destination, with its ticket and music held as enum values where
 * MapConfigPOV2 has member names as text.
 */
#pragma once
// A destination of the map.
#include <string>
#include <vector>

#include "game/audio/EMusicName.h"
#include "game/economy/EDestinationName.h"
#include "game/economy/ETicket.h"

struct IMap {
    EDestinationName Id = EDestinationName::None;
    std::string Name;
    std::string NameCN;
    // The default is a real ticket, so an unset record cannot be told from a farm one.
    ETicket TicketType = ETicket::FarmTicket;
    int TicketCost = 0;
    int TicketExchange = 0;
    int RequiredBootLevel = 0;
    EMusicName MusicName = EMusicName::None;
    int LevelMin = 0;
    int LevelMax = 0;
    int ShouldMove = 0;
    int ShouldShrink = 0;
    int ShouldFade = 0;
    std::vector<int> BugIds;  // species V1 numbers, in bug-table order
    int AdTicketMax = 0;
    float AdTicketInterval = 0;  // hours

    IMap Copy() const { return *this; }
};
