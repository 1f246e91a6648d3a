#include "game/widgets/OtherParams.h"

#include "game/config/ConfigManager.h"

namespace {
// The configuration record, or the zero record before the tables are loaded.
const IConfig& Config() {
    static const IConfig none;
    const ConfigManager* config = ConfigManager::single();
    return config ? config->GameConfig() : none;
}
}  // namespace

int OtherParams::CostCandies() { return Config().costCandies; }
int OtherParams::CandiesNum() { return Config().candiesNum; }
int OtherParams::CostHoney() { return Config().costHoney; }
int OtherParams::HoneyNum() { return Config().honeyNum; }
