#pragma once
// Whether the player is looking at the game. The window backend reports when its window is
// hidden, minimised or loses the keyboard focus, and when it comes back; listeners hear of each
// change once, on the main thread, before the next frame's updates. The engine itself only
// records the state: what "away" means (the game stops its clock) is up to the listeners.
#include "engine/core/Event.h"

namespace engine {

class Application {
public:
    // True while the window is shown and has the focus (always true headless unless a test or a
    // script says otherwise).
    static bool isFocused();
    // Reports a change; nothing happens when the state is already `focused`.
    static void SetFocused(bool focused);
    // Called with the new state at each change. Cleared by Engine::Init like every engine hook;
    // subscribe from a reset handler to stay subscribed across restarts.
    static Event<bool>& focusChanged();

    // Engine::Init only: focused again, no listeners.
    static void Reset();
};

}  // namespace engine
