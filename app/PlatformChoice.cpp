/*
 * Builds the backend for the run and hands its ownership to the caller; each path ends in a
 * platform object.
 */
#include "PlatformChoice.h"

#include <ostream>

#include "engine/platform/headless/HeadlessPlatform.h"
#ifdef BUGSUMMER_HAS_DESKTOP
#include "engine/platform/sdl/SdlPlatform.h"
#endif

namespace {

std::unique_ptr<engine::Platform> Backend(bool headless, std::ostream& notes) {
    if (headless) return std::make_unique<engine::HeadlessPlatform>();
#ifdef BUGSUMMER_HAS_DESKTOP
    // A null result falls through to the note and the headless backend below, so a missing display
    // does not end the run.
    if (auto desktop = engine::MakeSdlPlatform()) return desktop;
    notes << "bugsummer: no display available, running headless\n";
#else
    notes << "bugsummer: built without the desktop window, running headless\n";
#endif
    return std::make_unique<engine::HeadlessPlatform>();
}

}  // namespace

std::unique_ptr<engine::Platform> ChoosePlatform(bool headless, std::ostream& notes) {
    return Backend(headless, notes);
}
