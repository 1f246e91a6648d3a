#pragma once
// What every scene places before its own objects: the shared picture, colour and price holders,
// the two audio managers, the cursor, the event system, a camera and the screen canvas. The
// holders the loading scene placed live for the whole run; a later scene's copies step aside for
// them, and a scene started on its own (tests, the gallery) still has its holders.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/uikit/UIStyle.h"

class SceneSetup {
public:
    // The picture, colour and price holders and the music and sounds managers.
    static void SharedHolders();
    // SharedHolders, the cursor manager, the event system and the main camera (returned, for the
    // scenes that place it).
    static engine::GameObject* Basics(engine::Color cameraColour = UIStyle::Sky);
    // A root canvas for the screen.
    static engine::GameObject* ScreenCanvas(const char* name = "Canvas");
};
