#include "engine/platform/FrameLoop.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {
// The first frame has no previous one to measure against; it counts as one frame at 60 Hz, the
// rate the headless clock steps at.
constexpr double kFirstFrameDelta = 1.0 / 60.0;
}  // namespace

FrameLoop::FrameLoop(Platform& platform) : _platform(platform) {}

bool FrameLoop::Step() {
    if (finished()) return false;
    if (!_platform.PumpEvents()) {
        _closed = true;
        return false;
    }
    if (_injected.ApplyFrame()) {
        _closed = true;
        return false;
    }

    const double now = _platform.Now();
    const double delta = _fixedStep > 0 ? _fixedStep : _started ? now - _last : kFirstFrameDelta;
    _started = true;
    _last = now;

    Engine::RunFrame(delta);
    _platform.EndFrame(_fixedStep > 0 ? Platform::kUnpaced : Time::targetFrameRate());
    ++_frames;
    if (Engine::QuitRequested()) _quit = true;
    return true;
}

bool FrameLoop::Run(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        if (!Step()) return false;
    return true;
}

void FrameLoop::RunToEnd() {
    while (Step()) {
    }
}

void FrameLoop::Inject(InputEvent event) { _injected.Push(std::move(event)); }

}  // namespace engine
