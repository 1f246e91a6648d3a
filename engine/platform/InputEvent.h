#pragma once
// One input event as a backend hands it to Input: a key, a pointer button, a pointer move, typed
// text or a close request. The headless backend plays them from a schedule; the frame loop can
// inject them on top of any backend (the script runner presses keys that way).
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

struct InputEvent {
    enum class Type { KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, Text, Composition, Quit };

    Type type = Type::KeyDown;
    Key key = Key::None;
    int button = 0;
    Vec2 position;
    std::string text;

    static InputEvent KeyDown(Key k) { return {Type::KeyDown, k, 0, {}, {}}; }
    static InputEvent KeyUp(Key k) { return {Type::KeyUp, k, 0, {}, {}}; }
    static InputEvent MouseDown(int b) { return {Type::MouseDown, Key::None, b, {}, {}}; }
    static InputEvent MouseUp(int b) { return {Type::MouseUp, Key::None, b, {}, {}}; }
    static InputEvent MouseMove(Vec2 p) { return {Type::MouseMove, Key::None, 0, p, {}}; }
    static InputEvent TextInput(std::string s) { return {Type::Text, Key::None, 0, {}, std::move(s)}; }
    static InputEvent Composition(std::string s) {
        return {Type::Composition, Key::None, 0, {}, std::move(s)};
    }
    static InputEvent Quit() { return {Type::Quit, Key::None, 0, {}, {}}; }
};

// Writes the event into Input's state for this frame. A Quit event carries no input; the caller
// handles it.
void ApplyInputEvent(const InputEvent& event);

}  // namespace engine
