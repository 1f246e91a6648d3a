#pragma once
// The bug registry's part of the save: the discovered species and the shiny countdown.
#include <string>
#include <vector>

#include "game/persistence/SaveField.h"

struct BugsManagerSaveData {
    std::vector<std::string> BugsDiscovered;  // species ids
    int DontTouchThis = 0;

    static constexpr auto Fields() {
        using B = BugsManagerSaveData;
        return std::tuple{Field("BugsDiscovered", &B::BugsDiscovered),
                          Field("DontTouchThis", &B::DontTouchThis)};
    }
    friend bool operator==(const BugsManagerSaveData&, const BugsManagerSaveData&) = default;
};
