#pragma once
// Picks the backend: the desktop window when it was built and a display is there, else the
// headless one (with a note saying why).
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

std::unique_ptr<engine::Platform> ChoosePlatform(bool headless, std::ostream& notes);
