#pragma once
// What the game needs from the machine it runs on: events, a clock, a renderer, a sound device,
// the system language, the screen and a browser. One backend is chosen at start-up (the SDL2
// window, or the headless backend of tests and automation); nothing above this layer knows which.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;
class AudioOutput;

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    friend bool operator==(const Resolution&, const Resolution&) = default;
};

class Platform {
public:
    virtual ~Platform();

    // Feeds this frame's events into Input (and the window's focus into Application); false when
    // the user closed the window.
    virtual bool PumpEvents() = 0;
    // Seconds of real time (the headless backend answers with its virtual clock).
    virtual double Now() = 0;
    // Presents the frame (the window backend skips a frame the render pass found unchanged) and
    // paces to the target frame rate by sleeping to the frame's deadline (headless: one fixed
    // clock step). kUnpaced presents without waiting: a frame loop on a fixed step of its own has
    // no wall clock to keep pace with.
    static constexpr int kUnpaced = -1;
    virtual void EndFrame(int targetFrameRate) = 0;
    virtual Renderer& renderer() = 0;
    virtual AudioOutput& audio() = 0;
    // The system language by its enumeration name: "English", "ChineseSimplified", ...
    virtual std::string SystemLanguageName() = 0;
    virtual void OpenURL(std::string_view url) = 0;
    virtual std::vector<Resolution> resolutions() = 0;
    virtual Resolution currentResolution() = 0;
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;
    // The window's own size in screen units (in full screen, the screen it covers).
    virtual Resolution windowSize() { return currentResolution(); }
    // The largest window the screen has room for: its usable area less the window's frame.
    virtual Resolution largestWindow() { return currentResolution(); }
    virtual bool fullScreen() = 0;
    virtual void SetCursorVisible(bool visible) = 0;
    // The pointer drawn about twice its usual size (the settings' big cursor), or the system's own.
    virtual void SetLargeCursor(bool large) { (void)large; }
    virtual bool isWeb() const { return false; }
    virtual bool headless() const = 0;
    // Writes the last finished frame at the 1920x1080 design size to a PNG file
    // (--screenshot-canvas). Backends that draw pixels fill
    // this in; false when there is nothing to capture or the file cannot be written.
    virtual bool SaveScreenshot(const std::string& path) {
        (void)path;
        return false;
    }
    // The same as the window shows it: the window's size in pixels, letterbox bars included.
    virtual bool SaveWindowScreenshot(const std::string& path) {
        (void)path;
        return false;
    }
};

// The backend in use. Until one is set, a headless backend with default settings answers, so
// tests and tools that never choose one still run.
Platform& CurrentPlatform();
// The backend CurrentPlatform makes when none was set (headless; defined beside that backend).
std::unique_ptr<Platform> MakeDefaultPlatform();
void SetPlatform(std::unique_ptr<Platform> platform);
bool HasPlatform();

}  // namespace engine
