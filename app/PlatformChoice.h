#pragma once
// Picks the backend: the desktop window when it was built and a display is there, else the
// headless one (with a note saying why).
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

std::unique_ptr<engine::Platform> ChoosePlatform(bool headless, std::ostream& notes);

// Tells the player on the desktop, in a message box, when the game stops before its window
// opens. False when there is no desktop to show one on (headless, no display, built without).
bool ShowDesktopMessage(bool headless, const std::string& title, const std::string& text);
