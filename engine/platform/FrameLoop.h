#pragma once
// Drives frames: the backend's events into Input, the engine's frame, then present and pace.
// The program's main loop and the script runner both step the game through it.
#include <cstdint>
#include <vector>

#include "engine/platform/InputEvent.h"
#include "engine/platform/InputQueue.h"

namespace engine {

class Platform;

class FrameLoop {
public:
    explicit FrameLoop(Platform& platform);

    // Runs one frame. False, without running one, once the window was closed, the game asked to
    // quit, or the frame limit is reached.
    bool Step();
    // Runs up to `count` frames; false when the loop finished before all of them ran.
    bool Run(std::int64_t count);
    // Runs until the loop finishes (window closed, quit, frame limit).
    void RunToEnd();

    // Input on top of the backend's own, applied after its events from the next frame on, in
    // order, each in the first frame it fits (see InputQueue).
    void Inject(InputEvent event);

    // Each frame moves the clock on by exactly `seconds`, whatever the wall clock says (0, the
    // default: the platform's clock). The window tests draw through the real window on this
    // virtual clock, so the game moves by frames as it does headless, however slowly the machine
    // draws them.
    void SetFixedStep(double seconds) { _fixedStep = seconds; }

    // 0 = no limit.
    void SetFrameLimit(std::int64_t frames) { _limit = frames; }
    std::int64_t frames() const { return _frames; }
    bool finished() const { return _closed || _quit || limitReached(); }
    bool limitReached() const { return _limit > 0 && _frames >= _limit; }
    bool windowClosed() const { return _closed; }
    bool quitRequested() const { return _quit; }
    Platform& platform() const { return _platform; }

private:
    Platform& _platform;
    InputQueue _injected;
    std::int64_t _frames = 0;
    std::int64_t _limit = 0;
    double _last = 0;
    double _fixedStep = 0;
    bool _started = false;
    bool _closed = false;
    bool _quit = false;
};

}  // namespace engine
