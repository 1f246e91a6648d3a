#pragma once
// Events waiting for the frame that reads them. Input keeps one state per frame (held, and the
// edges of this frame), so two edges of the same key or button in one frame would blur into one:
// a click's press and release read together (a popup the click opens sees the press and shuts
// again), two quick Backspaces counted once. A frame takes the waiting events in order until one
// would change what an edge already read this frame means; that one and all after it wait for the
// next frame. Nothing is dropped and nothing overtakes: fast input costs a frame or two of delay.
#include <cstddef>
#include <deque>

#include "engine/platform/InputEvent.h"

namespace engine {

// Whether `event` can join this frame's input without blurring an edge already in it:
// - a button's press or release after an edge of the same button this frame;
// - a pointer move after any button edge this frame (the press is read where it happened);
// - a key's press after its press this frame, a key's release after its press this frame;
// - a key's press after text typed this frame (a text field reads the key before the text).
bool FitsThisFrame(const InputEvent& event);

class InputQueue {
public:
    void Push(InputEvent event) { _events.push_back(std::move(event)); }
    // Applies this frame's share of the waiting events (Input::BeginFrame came first). True when a
    // Quit was reached: it is taken from the queue, and the events after it still wait.
    bool ApplyFrame();
    void Clear() { _events.clear(); }
    bool empty() const { return _events.empty(); }
    std::size_t size() const { return _events.size(); }

private:
    std::deque<InputEvent> _events;
};

}  // namespace engine
