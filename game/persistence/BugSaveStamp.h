#pragma once
// What one record of a bug list filled by an earlier snapshot holds: the save stamp of the bug it
// was filled from (BugData::SaveStamp, unique to one bug in one state). A later snapshot that
// reuses the list rewrites only the records whose stamp differs from the bug now at their place
// (CollectionManager::PrepareSaveData).
#include <cstdint>

struct BugSaveStamp {
    std::uint64_t stamp = 0;  // 0: never filled (no bug has it)
};
