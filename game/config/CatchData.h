#pragma once
// The distances a bug is caught over, nearest last.
#include <vector>

#include "game/config/CatchDistanceData.h"

struct CatchData {
    std::vector<CatchDistanceData> Distances;
};
