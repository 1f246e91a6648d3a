#pragma once
// What a pointer event tells its handler: where the pointer is, which objects it is over and
// pressing, and whether a handler has already dealt with it.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    Vec2 position;                         // canvas units, y up
    Vec2 delta;                            // movement since the last frame
    Vec2 pressPosition;                    // where the button went down
    PointerButton button = PointerButton::Left;
    GameObject* pointerEnter = nullptr;    // the object under the pointer
    GameObject* pointerPress = nullptr;    // the object that took the press
    GameObject* rawPointerPress = nullptr; // the object hit when the button went down
    GameObject* pointerDrag = nullptr;     // the object being dragged
    Vec3 worldPosition;                    // hit point (world units for scene objects)
    bool dragging = false;
    bool eligibleForClick = false;
    bool isSimulated = false;              // raised by EventSystem::SimulateClick
    int clickCount = 0;
    float clickTime = 0;

    bool used() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }

private:
    bool _used = false;
};

}  // namespace engine
