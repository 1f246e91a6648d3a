/*
 * Reads the scene graph's shape counter from the world object.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include "engine/core/detail/World.h"

namespace engine {

std::uint64_t CanvasUpdateRegistry::hierarchyVersion() { return detail::TheWorld().hierarchyVersion; }

}  // namespace engine
