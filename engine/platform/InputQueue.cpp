/*
 * Feeds waiting events from the front of the queue into Input until one would blur an edge already
 * there. An event is judged against Input as the events before it left it, so the check runs
 * afresh for the one now in front. What does not fit stays queued, and the next ApplyFrame starts
 * from it.
 */
#include "engine/platform/InputQueue.h"

namespace engine {

namespace {
bool AnyButtonEdge() {
    for (int b = 0; b < Input::kMouseButtons; ++b)
        if (Input::GetMouseButtonDown(b) || Input::GetMouseButtonUp(b)) return true;
    return false;
}
}  // namespace

bool FitsThisFrame(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::MouseDown:
        case InputEvent::Type::MouseUp:
            return !Input::GetMouseButtonDown(event.button) && !Input::GetMouseButtonUp(event.button);
        case InputEvent::Type::MouseMove: return !AnyButtonEdge();
        case InputEvent::Type::KeyDown: return !Input::GetKeyDown(event.key) && Input::inputString().empty();
        case InputEvent::Type::KeyUp: return !Input::GetKeyDown(event.key);
        case InputEvent::Type::Text:
        case InputEvent::Type::Composition:
        case InputEvent::Type::Quit: return true;
    }
    return true;
}

bool InputQueue::ApplyFrame() {
    while (!_events.empty()) {
        const InputEvent& event = _events.front();
        if (event.type == InputEvent::Type::Quit) {
            _events.pop_front();
            return true;
        }
        if (!FitsThisFrame(event)) break;
        // The event is a reference into the queue's front element, so it must be applied before
        // pop_front destroys that element.
        ApplyInputEvent(event);
        _events.pop_front();
    }
    return false;
}

}  // namespace engine
