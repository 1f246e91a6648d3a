#pragma once
// Keys and pointer state of the current frame. The platform feeds it at the start of each frame
// (BeginFrame, then the events); the "down"/"up" edges and the typed text last one frame.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKeyDown();
    // Takes a key's down edge of this frame for one handler: later GetKeyDown calls this frame
    // answer false (the focus navigation pressed a button with Return, so the scene behind it does
    // not act on the same press).
    static void UseKeyDown(Key key);
    // Whether the player's last press or pointer move came from a gamepad (the screens then show
    // the gamepad's button hints).
    static bool lastInputWasGamepad();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Design-canvas units (1920x1080), y up, origin bottom-left.
    static Vec2 mousePosition();
    static const std::string& inputString();        // text typed this frame (UTF-8)
    static const std::string& compositionString();  // IME composition in progress

    static void BeginFrame();
    static void SetKey(Key key, bool down);
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(Vec2 p);
    static void AddText(std::string_view text);
    static void SetComposition(std::string text);
    // Lets go of every held key and mouse button, each with its up edge this frame (the window
    // lost focus and will not send their releases).
    static void ReleaseAll();
    // Frame loop: the edges of this frame are over.
    static void EndFrame();
    static void Reset();

    static constexpr int kMouseButtons = 3;
};

}  // namespace engine
