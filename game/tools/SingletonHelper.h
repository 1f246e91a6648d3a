#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace TarrowmillGame::Tools {

class SingletonHelper {
public:
    // Logs "[Singleton] Initialized: (<type>)" for each object, in order. Creates nothing.
    static void InitializeAll(const std::vector<engine::Object*>& instances);
};

}  // namespace TarrowmillGame::Tools
