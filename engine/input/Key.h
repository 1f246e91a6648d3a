/*
 * Defines the key values, which also serve as indices into the input arrays and the name table, so
 * reordering them means reordering the names.
 */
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
    // Not a key: it sizes those arrays, so it must stay last.
    Count
};

// "Space", "Escape", "A", "Alpha1", "F3", ... (case-insensitive; "1" and "Enter" accepted too).
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

}  // namespace engine
