#pragma once
// What every fuzzed save text must satisfy: a record that reads writes back to a text that reads
// to the same record, and repairing it twice changes nothing the second time.
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveJson.h"
#include "game/persistence/SaveRepair.h"

inline void CheckSaveText(std::string_view text) {
    for (bool require : {false, true}) {
        MainSaveData record;
        std::string error;
        if (SaveJson::ReadSaveText(text, record, error, {.requireSections = require}) != SaveJson::ReadTextResult::Read)
            continue;
        const std::string written = SaveJson::Dump(record);
        MainSaveData again;
        if (SaveJson::ReadSaveText(written, again, error, {.requireSections = require}) !=
                SaveJson::ReadTextResult::Read ||
            SaveJson::Dump(again) != written)
            std::abort();
        SaveRepair::Repair(record, SaveRepair::Limits{});
        if (!SaveRepair::Repair(record, SaveRepair::Limits{}).empty()) std::abort();
    }
}
