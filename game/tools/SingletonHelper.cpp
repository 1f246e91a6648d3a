/*
 * Logs one line per object in list order; null entries are skipped first, because typeid needs an
 * object to look at.
 */
#include "game/tools/SingletonHelper.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace TarrowmillGame::Tools {

void SingletonHelper::InitializeAll(const std::vector<engine::Object*>& instances) {
    for (engine::Object* obj : instances) {
        if (!obj) continue;
        engine::Log::Info("[Singleton] Initialized: (" + engine::DemangledTypeName(typeid(*obj)) + ")");
    }
}

}  // namespace TarrowmillGame::Tools
