/*
 * Turns one event into the matching write on Input's static state, using just the field that the
 * event's type gives meaning to.
 */
#include "engine/platform/InputEvent.h"

namespace engine {

void ApplyInputEvent(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::KeyDown: Input::SetKey(event.key, true); break;
        case InputEvent::Type::KeyUp: Input::SetKey(event.key, false); break;
        case InputEvent::Type::MouseDown: Input::SetMouseButton(event.button, true); break;
        case InputEvent::Type::MouseUp: Input::SetMouseButton(event.button, false); break;
        case InputEvent::Type::MouseMove: Input::SetMousePosition(event.position); break;
        case InputEvent::Type::Text: Input::AddText(event.text); break;
        case InputEvent::Type::Composition: Input::SetComposition(event.text); break;
        // Listed so the switch covers each type; closing is left to the caller, as
        // HeadlessPlatform::PumpEvents does with its own flag.
        case InputEvent::Type::Quit: break;
    }
}

}  // namespace engine
