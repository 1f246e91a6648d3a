#pragma once
// The demo's save, a plain JSON file: only its collection is read, to import one bug.
#include "game/persistence/CollectionManagerSaveData.h"
#include "game/persistence/SaveField.h"

struct DemoSaveData {
    ::CollectionManagerSaveData CollectionManagerSaveData;

    static constexpr auto Fields() {
        return std::tuple{Field("CollectionManagerSaveData", &DemoSaveData::CollectionManagerSaveData)};
    }
};
