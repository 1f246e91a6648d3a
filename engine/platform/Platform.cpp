#include "engine/platform/Platform.h"

namespace engine {

namespace {
// The one backend of the process; replaced only at start-up and between tests.
std::unique_ptr<Platform>& Slot() {
    static std::unique_ptr<Platform> platform;
    return platform;
}
}  // namespace

Platform::~Platform() = default;

Platform& CurrentPlatform() {
    auto& slot = Slot();
    if (!slot) slot = MakeDefaultPlatform();
    return *slot;
}

void SetPlatform(std::unique_ptr<Platform> platform) { Slot() = std::move(platform); }

bool HasPlatform() { return Slot() != nullptr; }

}  // namespace engine
