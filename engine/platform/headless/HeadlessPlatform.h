#pragma once
// The backend of tests and automation: no window, no sound card. Time is a virtual clock that
// moves one fixed step per frame, so a run is the same on every machine however fast it goes.
// Input comes from a schedule of events, each played at the start of a chosen frame.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/NullAudio.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputQueue.h"
#include "engine/platform/Platform.h"
#include "engine/render/NullRenderer.h"

namespace engine {

struct HeadlessConfig {
    double step = 1.0 / 60.0;              // seconds of virtual time per frame
    std::string systemLanguage;            // empty: from the locale environment
    std::vector<Resolution> resolutions{{1920, 1080, 60}, {1280, 720, 60}};
    bool web = false;                      // answers as the browser's backend does (isWeb)
};

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform();
    explicit HeadlessPlatform(HeadlessConfig config);

    bool PumpEvents() override;
    double Now() override { return _now; }
    void EndFrame(int targetFrameRate) override;
    Renderer& renderer() override { return _renderer; }
    AudioOutput& audio() override { return _audio; }
    std::string SystemLanguageName() override { return _language; }
    void OpenURL(std::string_view url) override;
    std::vector<Resolution> resolutions() override { return _config.resolutions; }
    Resolution currentResolution() override { return _current; }
    // The window is the current resolution; the largest listed one is the screen's room.
    Resolution windowSize() override { return _current; }
    Resolution largestWindow() override;
    void SetResolution(int width, int height, bool fullScreen) override;
    bool fullScreen() override { return _fullScreen; }
    void SetCursorVisible(bool visible) override { _cursorVisible = visible; }
    void SetLargeCursor(bool large) override { _largeCursor = large; }
    bool largeCursor() const { return _largeCursor; }
    bool headless() const override { return true; }
    bool isWeb() const override { return _config.web; }

    // Scripted input. `frame` counts PumpEvents calls from 0; an event scheduled for a frame that
    // has already been pumped plays at the next one. Events due together play in order, each in
    // the first frame it fits (a press and its release in one frame: the release in the next).
    void Schedule(std::int64_t frame, InputEvent event);
    // Plays at the next PumpEvents.
    void Queue(InputEvent event) { Schedule(_framesPumped, std::move(event)); }
    // The next PumpEvents reports the window closed.
    void RequestClose() { Queue(InputEvent::Quit()); }

    std::int64_t framesPumped() const { return _framesPumped; }
    // Events due but still waiting for a frame they fit in.
    std::size_t eventsWaiting() const { return _queue.size(); }
    double step() const { return _config.step; }
    const std::vector<std::string>& openedUrls() const { return _openedUrls; }
    bool cursorVisible() const { return _cursorVisible; }
    NullRenderer& nullRenderer() { return _renderer; }
    NullAudio& nullAudio() { return _audio; }

private:
    HeadlessConfig _config;
    std::string _language;
    double _now = 0;
    std::int64_t _framesPumped = 0;
    bool _closed = false;
    std::multimap<std::int64_t, InputEvent> _schedule;  // equal frames keep their insertion order
    InputQueue _queue;                                   // due, waiting for a frame they fit in
    NullRenderer _renderer;
    NullAudio _audio;
    Resolution _current;
    bool _fullScreen = false;
    bool _largeCursor = false;
    bool _cursorVisible = true;
    std::vector<std::string> _openedUrls;
};

}  // namespace engine
