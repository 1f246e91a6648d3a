#pragma once
// SDL key codes to the engine's keys.
#include <SDL2/SDL.h>

#include "engine/input/Key.h"

namespace engine {

Key KeyFromSdl(SDL_Keycode code);

}  // namespace engine
