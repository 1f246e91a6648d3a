// The backend a process gets when nothing chose one: headless, as tests and tools expect.
#include "engine/platform/Platform.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace engine {

std::unique_ptr<Platform> MakeDefaultPlatform() { return std::make_unique<HeadlessPlatform>(); }

}  // namespace engine
