/*
 * Keeps one shared record of keyboard, gamepad, mouse and text input, which the setters fill and
 * the getters read. The setters compare each new state with the held one and record presses and
 * releases as separate flags. Those flags and the typed text last until BeginFrame or EndFrame
 * clears them, so game code has to read them between the setters and that clearing. Held states,
 * mouse position and composition text carry over.
 */
#include "engine/input/Input.h"

namespace engine {
namespace {
constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
struct InputState {
    std::array<bool, kKeys> held{}, down{}, up{};
    std::array<bool, Input::kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{};
    Vec2 mouse;
    std::string text, composition;
    bool gamepad = false;  // the last input came from a gamepad
};
InputState& S() {
    static InputState s;
    return s;
}
std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
// Key::None is excluded, so it never reads as pressed. The check also keeps the array index in
// range.
bool ValidKey(Key k) { return k > Key::None && k < Key::Count; }
bool ValidButton(int b) { return b >= 0 && b < Input::kMouseButtons; }
}  // namespace

bool Input::GetKey(Key k) { return ValidKey(k) && S().held[Index(k)]; }
bool Input::GetKeyDown(Key k) { return ValidKey(k) && S().down[Index(k)]; }
bool Input::GetKeyUp(Key k) { return ValidKey(k) && S().up[Index(k)]; }
// Covers gamepad keys and mouse buttons too, but not a press already taken by UseKeyDown.
bool Input::anyKeyDown() {
    for (bool d : S().down)
        if (d) return true;
    for (bool d : S().mouseDown)
        if (d) return true;
    return false;
}
// Only the press flag is cleared; the key stays held, so repeated SetKey(k, true) calls don't
// raise it again before a release.
void Input::UseKeyDown(Key k) {
    if (ValidKey(k)) S().down[Index(k)] = false;
}
bool Input::lastInputWasGamepad() { return S().gamepad; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().mouseHeld[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().mouseDown[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().mouseUp[static_cast<std::size_t>(b)]; }
Vec2 Input::mousePosition() { return S().mouse; }
const std::string& Input::inputString() { return S().text; }
const std::string& Input::compositionString() { return S().composition; }

void Input::BeginFrame() { EndFrame(); }

void Input::EndFrame() {
    InputState& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.text.clear();
}

void Input::SetKey(Key k, bool isDown) {
    if (!ValidKey(k)) return;
    InputState& s = S();
    const std::size_t i = Index(k);
    // Only a change counts, so key repeat gives one press. A press and release within one frame
    // leave both flags set and held false.
    if (isDown && !s.held[i]) {
        s.down[i] = true;
        s.gamepad = IsGamepadKey(k);
    }
    if (!isDown && s.held[i]) s.up[i] = true;
    s.held[i] = isDown;
}

void Input::SetMouseButton(int b, bool isDown) {
    if (!ValidButton(b)) return;
    InputState& s = S();
    const std::size_t i = static_cast<std::size_t>(b);
    if (isDown && !s.mouseHeld[i]) {
        s.mouseDown[i] = true;
        s.gamepad = false;
    }
    if (!isDown && s.mouseHeld[i]) s.mouseUp[i] = true;
    s.mouseHeld[i] = isDown;
}

void Input::SetMousePosition(Vec2 p) {
    InputState& s = S();
    // An unchanged position is ignored, so a resting mouse doesn't take over from the gamepad.
    if (p.x != s.mouse.x || p.y != s.mouse.y) s.gamepad = false;
    s.mouse = p;
}
void Input::AddText(std::string_view text) { S().text += text; }
void Input::SetComposition(std::string text) { S().composition = std::move(text); }
// Forgets everything at once and reports no releases, unlike ReleaseAll.
void Input::Reset() { S() = InputState{}; }

// Going through the setters gives each held key and button its release flag.
void Input::ReleaseAll() {
    for (int k = static_cast<int>(Key::None) + 1; k < static_cast<int>(Key::Count); ++k) SetKey(static_cast<Key>(k), false);
    for (int b = 0; b < kMouseButtons; ++b) SetMouseButton(b, false);
}

}  // namespace engine
