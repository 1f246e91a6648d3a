#pragma once
// Keyboard and gamepad focus for every screen, with no help from the screens themselves. The
// controls a player can reach are those the pointer could click now: interactable Selectables and
// INavigable targets whose rectangle is not covered by something drawn over it, so a dialog with
// its veil leaves only its own buttons. Arrows (and the d-pad) move the focus to the nearest
// control in that direction; Tab and Shift+Tab (and the shoulder buttons) step through them in
// reading order; Return, Space and the gamepad's A press the focused control as a click would;
// Escape and the gamepad's B press the screen's back button (a reachable button named for going
// back or closing), when it has one. A key that pressed a control or went back is used up for the
// frame, so the scene does not act on it a second time; the arrows stay the scene's as well. A ring in the look's colours shows the focus; a press
// of the pointer ends the keyboard's turn and hides it. While it is the keyboard's turn and the
// focused control went away, a screen that leaves a single control to press (an alert's OK, a
// guide's hole; not a back button, which Escape reaches) focuses it by itself; with several the player picks with the arrows (the catch
// bar then still takes Space).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class EventSystem;
class GameObject;
class Image;
class Transform;

class FocusNavigation {
public:
    // The ring: a bright band inside a dark outline, both `ringWidth` canvas units wide.
    Color ringColor{1.0f, 0.84f, 0.36f, 1.0f};
    Color ringOutline{0.23f, 0.18f, 0.15f, 1.0f};
    float ringWidth = 5.0f;
    float ringGap = 6.0f;  // between the control's edge and the ring
    // When the last input came from a gamepad, a badge at the ring's corner names the button that
    // presses the control ("A"), and one on the screen's back button names B.
    Color hintColor{0.3f, 0.6f, 0.32f, 1.0f};
    Color hintTextColor{1, 1, 1, 1};
    float hintSize = 44.0f;

    GameObject* focused() const { return _focus.Get(); }
    // Focuses go (null: none) and shows the ring around it.
    void SetFocus(EventSystem& es, GameObject* go);

    // The reachable controls, in drawing order (back to front).
    std::vector<GameObject*> Reachable(const EventSystem& es) const;
    // The same controls in reading order: rows from the top, each row left to right.
    std::vector<GameObject*> ReadingOrder(const EventSystem& es) const;
    // Where the keys start: the first control, in reading order, of the layer drawn on top.
    GameObject* FirstControl(const EventSystem& es) const;
    // The topmost reachable back or close button, or null.
    GameObject* BackButton(const EventSystem& es) const;

    // One frame: the navigation keys, then the ring follows the focus (start of the EventSystem's
    // phase, before the pointer).
    void Process(EventSystem& es);
    // Drops the ring's objects (the EventSystem goes).
    void Destroy();

private:
    bool IsReachable(const EventSystem& es, GameObject& go) const;
    void Move(EventSystem& es, Vec2 direction);
    void Step(EventSystem& es, int delta);
    void UpdateRing(EventSystem& es);
    void UpdateBackHint(EventSystem& es);
    GameObject* MakeBadge(Transform& parent, const char* name, const char* letter) const;

    Ref<GameObject> _focus;
    bool _keyboardTurn = false;  // the keys moved the focus last, not the pointer
    std::uint64_t _lonelyCheckedAt = 0;  // graphics version of the last look for a single control
    int _framesSinceLook = 0;
    Ref<GameObject> _ring;
    std::vector<Ref<Image>> _bars;  // outline top, bottom, left, right, then the band's four
    Ref<GameObject> _hint;          // the gamepad's A badge on the ring
    Ref<GameObject> _backHint;      // its B badge on the back button (a canvas of its own)
    Ref<GameObject> _backTarget;
    Rect _backRect{};
    std::uint64_t _backCheckedAt = 0;
    int _framesSinceBackLook = 0;
    Rect _ringRect{};
    bool _hintShown = false;
};

}  // namespace engine
