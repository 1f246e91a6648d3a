#pragma once
// The pause menu every game scene offers: Escape (the platform's back key) and the pause buttons
// of the capture, fight and table screens open it; while it is open the game's time stands still.
#include "game/core/Singleton.h"

class PauseMenuManager : public Singleton<PauseMenuManager> {
public:
    static void Open();
    static void Close();
    // A pause manager exists and its menu is shown.
    static bool IsOpened();

    const char* TypeName() const override { return "PauseMenuManager"; }
};
