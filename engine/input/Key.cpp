/*
 * Converts between key values and their names, and turns analogue stick positions into d-pad keys.
 * One name table, indexed by the enum's value, serves both directions: KeyName indexes it and
 * KeyFromName searches it, then tries a few extra spellings. The functions keep no state;
 * GamepadStickKey's caller passes in the key held before.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {
// The order must match the Key enum exactly, because a position here is cast to a Key and back. A
// key added to the enum needs its name at the same place.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames = {
    "None", "Space", "Escape", "Return", "Backspace", "Tab", "Delete", "Insert", "Home", "End", "PageUp",
    "PageDown", "Left", "Right", "Up", "Down", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3",
    "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
    "F9", "F10", "F11", "F12", "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "KeypadEnter", "GamepadA", "GamepadB", "GamepadX", "GamepadY", "GamepadBack", "GamepadStart",
    "GamepadLeftShoulder", "GamepadRightShoulder", "GamepadDpadUp", "GamepadDpadDown", "GamepadDpadLeft",
    "GamepadDpadRight"};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
}  // namespace

Key KeyFromName(std::string_view name) {
    for (std::size_t i = 1; i < kNames.size(); ++i)
        if (EqualsNoCase(name, kNames[i])) return static_cast<Key>(i);
    // A bare digit becomes an offset from Alpha0, so "7" gives Alpha7; this needs the ten Alpha
    // keys to stay consecutive in the enum.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
    if (EqualsNoCase(name, "Enter")) return Key::Return;
    if (EqualsNoCase(name, "Esc")) return Key::Escape;
    return Key::None;
}

bool IsGamepadKey(Key key) { return key >= Key::GamepadA && key <= Key::GamepadDpadRight; }

Key GamepadStickKey(bool horizontal, int value, Key held) {
    const Key negative = horizontal ? Key::GamepadDpadLeft : Key::GamepadDpadUp;  // SDL's y grows downwards
    const Key positive = horizontal ? Key::GamepadDpadRight : Key::GamepadDpadDown;
    if (value <= -kStickPress) return negative;
    if (value >= kStickPress) return positive;
    // Between the two thresholds the answer depends on the held key: at 10000 a held right stays
    // right, while a centred stick stays None.
    if (held == negative && value <= -kStickRelease) return negative;
    if (held == positive && value >= kStickRelease) return positive;
    return Key::None;
}

std::string_view KeyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kNames.size() ? kNames[i] : "None";
}

}  // namespace engine
