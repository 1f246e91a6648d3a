#pragma once
// One zone of the catch bar at one distance.
struct CatchZoneData {
    bool IsCatch = false;
    float Position = 0;
    float DefaultSize = 0;
};
