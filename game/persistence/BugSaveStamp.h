#pragma once
// What one record of a bug list filled by an earlier snapshot holds: which bug, as of which of its
// changes. A later snapshot that reuses the list rewrites only the records whose bug or stamp
// differs (CollectionManager::PrepareSaveData).
#include <cstdint>

class BugData;

struct BugSaveStamp {
    const BugData* bug = nullptr;
    std::uint64_t stamp = 0;  // BugData::SaveStamp() when the record was filled; 0: never
};
