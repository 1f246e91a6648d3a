#pragma once
// A row of the destination table ("地图配置表").
#include <string>

#include "game/economy/EDestinationName.h"

struct MapConfigPOV2 {
    ::EDestinationName V2ID = ::EDestinationName::None;
    std::string Name;
    std::string NameCN;
    int RequiredBootLevel = 0;
    int LevelMin = 0;
    int LevelMax = 0;
    int TicketCost = 0;
    int TicketExchange = 0;
    int ShouldMove = 0;
    int ShouldShrink = 0;
    int ShouldFade = 0;
    std::string EDestinationName;
    std::string ETicket;    // member name
    std::string MusicName;  // EMusicName member name
    int AdTicketMax = 0;
    float AdTicketInterval = 0;  // hours
    int line = 0;
};
