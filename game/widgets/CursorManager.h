#pragma once
// The pointer's look. The big-hand setting calls RefreshCursor; the platform's own pointer is
// used as it is, so the hook has nothing to do and the manager does no per-frame work.
#include "game/core/Singleton.h"

class CursorManager : public Singleton<CursorManager> {
public:
    static void RefreshCursor() {}
};
