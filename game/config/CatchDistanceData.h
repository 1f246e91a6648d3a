#pragma once
// One distance of a catch: where the bug stands and the zones of the bar (table "捉虫数据表").
#include <vector>

#include "game/config/CatchZoneData.h"

struct CatchDistanceData {
    int DistancePosition = 0;
    std::vector<CatchZoneData> Zones;
};
