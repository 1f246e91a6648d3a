#pragma once
// The collection's part of the save: every caught bug and the team in use.
#include <vector>

#include "game/persistence/BugSaveData.h"
#include "game/persistence/SaveField.h"

struct CollectionManagerSaveData {
    std::vector<BugSaveData> Bugs;
    bool IsFightTeam1 = false;

    static constexpr auto Fields() {
        using C = CollectionManagerSaveData;
        return std::tuple{Field("Bugs", &C::Bugs), Field("IsFightTeam1", &C::IsFightTeam1)};
    }
    friend bool operator==(const CollectionManagerSaveData&, const CollectionManagerSaveData&) = default;
};
