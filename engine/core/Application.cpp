/*
 * Keeps one focus flag and one listener list for the whole program. SetFocused stores the new
 * state before it invokes the listeners, so isFocused already agrees with the value they receive.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
struct FocusState {
    bool focused = true;
    Event<bool> changed;
};
FocusState& F() {
    static FocusState state;
    return state;
}
}  // namespace

bool Application::isFocused() { return F().focused; }

void Application::SetFocused(bool focused) {
    if (F().focused == focused) return;
    F().focused = focused;
    F().changed.Invoke(focused);
}

Event<bool>& Application::focusChanged() { return F().changed; }

void Application::Reset() {
    F().focused = true;
    F().changed.Clear();
}

}  // namespace engine
