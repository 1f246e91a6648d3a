#pragma once
// The pointer's look: the big-cursor setting draws it about twice its size (the platform draws it;
// headless there is nothing to draw). RefreshCursor follows the setting: the settings panel calls
// it when the setting changes and when it shows the loaded settings. No per-frame work.
#include "game/core/Singleton.h"

class CursorManager : public Singleton<CursorManager> {
public:
    static void RefreshCursor();
};
