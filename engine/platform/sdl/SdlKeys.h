#pragma once
// SDL key codes to the engine's keys.
#include <SDL2/SDL.h>

#include "engine/input/Key.h"

namespace engine {

Key KeyFromSdl(SDL_Keycode code);
// A game controller's button (SDL's mapping) to the engine's gamepad keys; Key::None for the
// buttons the game has no use for.
Key KeyFromSdlButton(Uint8 button);


}  // namespace engine
