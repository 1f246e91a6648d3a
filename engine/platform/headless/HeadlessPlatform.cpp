/*
 * Plays scheduled input and advances a virtual clock in place of a real window. PumpEvents moves
 * events that have come due from the schedule to the queue, which applies those that fit the
 * frame; EndFrame then adds one step to the time.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/core/Log.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform() : HeadlessPlatform(HeadlessConfig{}) {}

HeadlessPlatform::HeadlessPlatform(HeadlessConfig config) : _config(std::move(config)) {
    // Written as a negated comparison so that NaN is replaced too, along with zero and negative
    // steps.
    if (!(_config.step > 0)) _config.step = 1.0 / 60.0;
    _language = _config.systemLanguage.empty() ? SystemLanguageFromEnvironment() : _config.systemLanguage;
    _current = _config.resolutions.empty() ? Resolution{1920, 1080, 60} : _config.resolutions.front();
}

bool HeadlessPlatform::PumpEvents() {
    Input::BeginFrame();
    const std::int64_t frame = _framesPumped++;
    // upper_bound includes this frame's own events. The moved-from entries are erased straight
    // after.
    auto end = _schedule.upper_bound(frame);
    for (auto it = _schedule.begin(); it != end; ++it) _queue.Push(std::move(it->second));
    _schedule.erase(_schedule.begin(), end);
    // Once set, _closed stays set, so later calls keep returning false.
    if (_queue.ApplyFrame()) _closed = true;
    return !_closed;
}

void HeadlessPlatform::EndFrame(int targetFrameRate) {
    // The clock moves by the fixed step whatever the game asks for: runs stay reproducible.
    (void)targetFrameRate;
    _now += _config.step;
}

void HeadlessPlatform::OpenURL(std::string_view url) {
    _openedUrls.emplace_back(url);
    Log::Info("OpenURL: " + std::string(url));
}

void HeadlessPlatform::SetResolution(int width, int height, bool fullScreen) {
    _current = {width, height, _current.refreshRate};
    _fullScreen = fullScreen;
}

Resolution HeadlessPlatform::largestWindow() {
    Resolution largest = _current;
    for (const Resolution& r : _config.resolutions)
        if (static_cast<long>(r.width) * r.height > static_cast<long>(largest.width) * largest.height) largest = r;
    return largest;
}

void HeadlessPlatform::Schedule(std::int64_t frame, InputEvent event) {
    // A past frame is raised to the next one to be pumped.
    _schedule.emplace(frame < _framesPumped ? _framesPumped : frame, std::move(event));
}

}  // namespace engine
