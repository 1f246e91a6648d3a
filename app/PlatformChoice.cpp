#include "PlatformChoice.h"

#include <cstdlib>
#include <ostream>

#include "engine/platform/headless/HeadlessPlatform.h"
#ifdef BUGSUMMER_HAS_DESKTOP
#include "engine/platform/sdl/SdlPlatform.h"
#include "game/art/GameIcon.h"

#include <SDL2/SDL.h>
#endif

namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// A display to try: an X server or a Wayland compositor named, or an SDL driver chosen by hand.
[[maybe_unused]] bool HasDisplaySetting() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER"); }

std::unique_ptr<engine::Platform> Backend(bool headless, std::ostream& notes) {
    if (headless) return std::make_unique<engine::HeadlessPlatform>();
#ifdef BUGSUMMER_HAS_DESKTOP
    // Nothing to connect to: do not let SDL try every driver it knows (and print about it).
    if (HasDisplaySetting()) {
        const engine::Bitmap icon = GameIcon::PaintIcon(64);
        engine::SdlPlatformConfig config;
        config.icon = &icon;
        if (auto desktop = engine::MakeSdlPlatform(config)) return desktop;
    }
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

bool ShowDesktopMessage(bool headless, const std::string& title, const std::string& text) {
#ifdef BUGSUMMER_HAS_DESKTOP
    if (headless || !HasDisplaySetting()) return false;
    // Needs no SDL_Init: SDL opens and closes what the box needs by itself.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
#else
    (void)headless;
    (void)title;
    (void)text;
    return false;
#endif
}
