#pragma once
// The desktop backend on SDL2: a resizable window with an OpenGL (ES 2.0 level) context, the
// 1920x1080 design canvas scaled to fit with bars, keys, pointer (touch arrives as the pointer),
// typed text and IME composition into Input, the sound card, and frame pacing.
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/sdl/SdlAudioOutput.h"
#include "engine/input/Key.h"
#include "engine/platform/InputQueue.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine {

// The smallest window the game's layout is made for; the window cannot be made smaller.
constexpr int kMinimumWindowWidth = 960;
constexpr int kMinimumWindowHeight = 540;

// False for SDL's video drivers that draw nowhere a player can see (offscreen, dummy).
bool IsVisibleVideoDriver(std::string_view driver);

struct SdlPlatformConfig {
    const char* title = "Bug Summer";
    int width = 1280;   // the window's first size; shrunk to fit the screen
    int height = 720;
    bool vsync = true;
    const Bitmap* icon = nullptr;  // the window's icon (title bar, task switcher); SDL's own when null
};

class SdlPlatform : public Platform {
public:
    ~SdlPlatform() override;

    bool PumpEvents() override;
    double Now() override;
    void EndFrame(int targetFrameRate) override;
    Renderer& renderer() override { return *_renderer; }
    AudioOutput& audio() override { return _audio; }
    std::string SystemLanguageName() override;
    void OpenURL(std::string_view url) override;
    std::vector<Resolution> resolutions() override;
    Resolution currentResolution() override;
    void SetResolution(int width, int height, bool fullScreen) override;
    Resolution windowSize() override;
    Resolution largestWindow() override;
    bool fullScreen() override;
    void SetCursorVisible(bool visible) override;
    void SetLargeCursor(bool large) override;
    bool headless() const override { return false; }
    bool SaveScreenshot(const std::string& path) override;
    bool SaveWindowScreenshot(const std::string& path) override;

    void ToggleFullScreen();
    // A window-pixel position to design-canvas units (y up), through the letterbox.
    Vec2 WindowToCanvas(int x, int y) const;

private:
    friend std::unique_ptr<Platform> MakeSdlPlatform(const SdlPlatformConfig& config);
    SdlPlatform() = default;
    void RefreshDrawableSize();
    void HandleKey(const SDL_KeyboardEvent& e);
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void OpenController(int deviceIndex);
    void HandleStick(const SDL_ControllerAxisEvent& e);

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    std::unique_ptr<GlRenderer> _renderer;
    SdlAudioOutput _audio;
    Uint64 _startCounter = 0;
    static constexpr int kIdleRate = 20;  // frames a second while the screen stays unchanged
    double _nextFrame = 0;
    int _unchangedFrames = 0;  // frames in a row that looked like the one on screen
    bool _vsync = false;
    bool _hasFocus = true;  // until the window manager says otherwise (Xvfb has none)
    bool _visible = true;
    int _windowW = 1, _windowH = 1;
    SDL_Cursor* _largeCursor = nullptr;  // made on first use
    // Game controllers in use (any of them plays) and the d-pad keys their left sticks hold.
    std::vector<SDL_GameController*> _controllers;
    Key _stickX = Key::None, _stickY = Key::None;
    InputQueue _input;  // keys, pointer and text in the order they came, a frame's share at a time
};

// Null when no display can be opened (no X server, no GL context that has what we need).
std::unique_ptr<Platform> MakeSdlPlatform(const SdlPlatformConfig& config);

// Called once when the process is ended by exit() while a window is open: the X library ends
// the program that way when the display goes away (a logout closes the server). It runs before
// any static destructor, so the program can keep what it must (the save); after it, nothing of
// SDL or the display is touched again, since the display is gone and talking to it never returns.
// An empty hook (set again when the program ends the ordinary way) does nothing.
void SetSdlAbruptExitHook(std::function<void()> hook);

inline std::unique_ptr<Platform> MakeSdlPlatform() { return MakeSdlPlatform(SdlPlatformConfig{}); }

}  // namespace engine
