#pragma once
#include <string_view>

namespace engine {

enum class Key {
    None,
    Space, Escape, Return, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, KeypadEnter,
    // A gamepad's buttons, in the layout of SDL's game controller mapping (A is the lower face
    // button, B the right one). The left stick arrives as the d-pad.
    GamepadA, GamepadB, GamepadX, GamepadY, GamepadBack, GamepadStart,
    GamepadLeftShoulder, GamepadRightShoulder,
    GamepadDpadUp, GamepadDpadDown, GamepadDpadLeft, GamepadDpadRight,
    // Not a key: it sizes those arrays, so it must stay last.
    Count
};

// "Space", "Escape", "A", "Alpha1", "F3", "GamepadA", ... (case-insensitive; "1" and "Enter"
// accepted too).
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);
// The gamepad's buttons (GamepadA .. GamepadDpadRight).
bool IsGamepadKey(Key key);

// The left stick as the d-pad: an axis pressed past kStickPress goes down, and comes up again
// only once it falls back under kStickRelease, so a stick held near the edge does not chatter.
inline constexpr int kStickPress = 16000;
inline constexpr int kStickRelease = 8000;
// The d-pad key one stick axis (SDL's range, -32768 to 32767, y down) holds after moving to `value` (Key::None: centred), given the key
// it held before.
Key GamepadStickKey(bool horizontal, int value, Key held);

}  // namespace engine
