#include "engine/platform/sdl/SdlPlatform.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <utility>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/LargeCursor.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/sdl/SdlKeys.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderPass.h"

namespace engine {

namespace {

// Returns null only when both attempts fail; SDL_GetError then describes the second one.
SDL_GLContext CreateContext(SDL_Window* window) {
    // An ES 2.0 context first (what the web build will have); otherwise a desktop context, of
    // which only the ES 2.0 subset is used.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    if (SDL_GLContext c = SDL_GL_CreateContext(window)) return c;
    // The reset drops the ES request together with every other attribute, so double buffering has
    // to be asked for again.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    return SDL_GL_CreateContext(window);
}

// Gives the engine's button index, or -1 for extra buttons, which PumpEvents then ignores.
int MouseButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

bool IsVisibleVideoDriver(std::string_view driver) { return driver != "offscreen" && driver != "dummy"; }

namespace {

struct AbruptExit {
    std::function<void()> hook;
    bool registered = false;
    std::atomic<bool> exiting{false};
};
AbruptExit& Abrupt() {
    static AbruptExit* state = new AbruptExit;  // never destroyed: read while the process ends
    return *state;
}

void EndAbruptly();

// An exit() while the game runs (the program takes its hook back when it ends the ordinary way).
void OnProcessExit() {
    if (Abrupt().hook) EndAbruptly();
}

// The X library's answer to a lost display is exit(), which would run every static destructor
// and atexit handler (SDL's and the GL driver's among them) against the dead connection; taking
// its place ends the game here instead.
int OnDisplayLost(void*) {
    Log::Warning("The display is gone: saving and ending");
    EndAbruptly();
    return 0;
}

void EndAbruptly() {
    AbruptExit& a = Abrupt();
    // The X library may end the process from two threads at once (each connection to the lost
    // display reports it): the first one does the ending, the others wait for it to kill them.
    if (a.exiting.exchange(true)) {
        for (;;) ::pause();
    }
    // From here on no SDL call: the display may be gone, and a call into it would never return.
    if (a.hook) {
        auto hook = std::move(a.hook);
        a.hook = nullptr;
        hook();
    }
    // What the program had to keep is kept; the rest of the ending (static destructors, the GL
    // driver's own) would only reach for the display that is gone.
    std::_Exit(1);
}

}  // namespace

void SetSdlAbruptExitHook(std::function<void()> hook) { Abrupt().hook = std::move(hook); }

std::unique_ptr<Platform> MakeSdlPlatform(const SdlPlatformConfig& config) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // a finger is the pointer
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Without a Wayland session there is no Wayland display to try, and the attempt only prints
    // the Wayland library's own complaint before the fallback; SDL_VIDEODRIVER still decides.
    if (std::getenv("WAYLAND_DISPLAY") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("No display: ") + SDL_GetError());
        return nullptr;
    }
    // Gamepads: a machine without them (or without the joystick subsystem) plays on without.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Info(std::string("No game controller support: ") + SDL_GetError());
    // SDL's offscreen and dummy drivers open windows nobody can see: a player would wait for a
    // game that never shows, so they count as no display at all.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver != nullptr && !IsVisibleVideoDriver(driver)) {
        Log::Warning(std::string("No display: only the '") + driver + "' video driver");
        SDL_Quit();
        return nullptr;
    }
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    int width = config.width, height = config.height;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 && width > 0 && height > 0) {
        // At most nine tenths of the screen, shrunk as a whole so the window keeps its shape and
        // the picture fills it without bars.
        const double fit = std::min({1.0, usable.w * 0.9 / width, usable.h * 0.9 / height});
        width = static_cast<int>(std::lround(width * fit));
        height = static_cast<int>(std::lround(height * fit));
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    p->_window = SDL_CreateWindow(config.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(kMinimumWindowWidth, width), std::max(kMinimumWindowHeight, height),
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!p->_window) {
        Log::Warning(std::string("No window: ") + SDL_GetError());
        return nullptr;  // the destructor quits SDL
    }
    SDL_SetWindowMinimumSize(p->_window, kMinimumWindowWidth, kMinimumWindowHeight);
    if (const Bitmap* icon = config.icon; icon != nullptr && icon->width > 0 &&
                                           icon->rgba.size() == static_cast<std::size_t>(icon->width) * icon->height * 4) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon->rgba.data()), icon->width,
                                                                  icon->height, 32, icon->width * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface) {
            SDL_SetWindowIcon(p->_window, surface);  // SDL keeps its own copy
            SDL_FreeSurface(surface);
        }
    }
    p->_context = CreateContext(p->_window);
    if (!p->_context) {
        Log::Warning(std::string("No OpenGL context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(p->_window, p->_context);
    p->_vsync = config.vsync && SDL_GL_SetSwapInterval(1) == 0;
    p->_renderer = GlRenderer::Create([](const char* name) { return SDL_GL_GetProcAddress(name); });
    if (!p->_renderer) return nullptr;
    p->RefreshDrawableSize();
    SDL_StartTextInput();
    p->_startCounter = SDL_GetPerformanceCounter();
    AudioMixer::Instance().Attach(p->_audio);
    if (!std::exchange(Abrupt().registered, true)) {
        // Last of all, so that it runs before what SDL and the driver registered.
        std::atexit(OnProcessExit);
        using IOErrorHandler = int (*)(void*);
        using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler);
        if (auto set = reinterpret_cast<SetIOErrorHandler>(::dlsym(RTLD_DEFAULT, "XSetIOErrorHandler")))
            set(&OnDisplayLost);
    }
    return p;
}

SdlPlatform::~SdlPlatform() {
    // Ending inside exit() with the display gone: any call into SDL would wait on a dead
    // server forever. The system takes everything back with the process.
    if (Abrupt().exiting.load()) return;
    RenderPass::Uninstall();
    AudioMixer::Instance().Detach();
    _audio.Close();
    _renderer.reset();  // GL objects go while the context still exists
    if (_largeCursor) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(_largeCursor);
    }
    for (SDL_GameController* c : _controllers) SDL_GameControllerClose(c);
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

// On high-DPI screens the drawable has more pixels than the window has units, so both sizes are
// kept. The lower bound of 1 keeps WindowToCanvas from dividing by zero while the window has no
// area.
void SdlPlatform::RefreshDrawableSize() {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(_window, &dw, &dh);
    SDL_GetWindowSize(_window, &_windowW, &_windowH);
    _windowW = std::max(1, _windowW);
    _windowH = std::max(1, _windowH);
    if (_renderer) _renderer->SetDrawableSize(std::max(1, dw), std::max(1, dh));
}

// Goes from window units to drawable pixels, flips y, then removes the letterbox offset and scale.
// With a 1280x720 window, a 2560x1440 drawable and no bars, (640, 180) becomes pixel (1280, 360),
// 1080 from the bottom, and canvas point (960, 810). Points over the bars are not clamped and land
// outside the canvas.
Vec2 SdlPlatform::WindowToCanvas(int x, int y) const {
    const int dw = _renderer->drawableWidth(), dh = _renderer->drawableHeight();
    const float px = static_cast<float>(x) * dw / _windowW;
    const float py = static_cast<float>(y) * dh / _windowH;  // from the top
    const Viewport v = _renderer->letterbox();
    if (v.width <= 0 || v.height <= 0) return {};
    const float fromBottom = static_cast<float>(dh) - py;
    return {(px - v.x) * kCanvasWidth / v.width, (fromBottom - v.y) * kCanvasHeight / v.height};
}

void SdlPlatform::HandleKey(const SDL_KeyboardEvent& e) {
    const bool down = e.type == SDL_KEYDOWN;
    if (down && !e.repeat) {
        const bool altEnter = (e.keysym.sym == SDLK_RETURN || e.keysym.sym == SDLK_KP_ENTER) && (e.keysym.mod & KMOD_ALT);
        if (e.keysym.sym == SDLK_F11 || altEnter) {
            ToggleFullScreen();
            if (altEnter) return;  // the game does not also see Return
        }
    }
    if (e.repeat) return;  // held keys stay down; repeats are not new presses
    const Key key = KeyFromSdl(e.keysym.sym);
    if (key != Key::None) _input.Push(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
}

bool SdlPlatform::PumpEvents() {
    RenderPass::EnsureInstalled(*_renderer);
    Input::BeginFrame();
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: HandleKey(e.key); break;
            case SDL_MOUSEMOTION: _input.Push(InputEvent::MouseMove(WindowToCanvas(e.motion.x, e.motion.y))); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                _input.Push(InputEvent::MouseMove(WindowToCanvas(e.button.x, e.button.y)));
                const int b = MouseButtonFromSdl(e.button.button);
                if (b >= 0) _input.Push(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(b) : InputEvent::MouseUp(b));
                break;
            }
            case SDL_TEXTINPUT:
                _input.Push(InputEvent::TextInput(e.text.text));
                _input.Push(InputEvent::Composition({}));
                break;
            case SDL_TEXTEDITING: _input.Push(InputEvent::Composition(e.edit.text)); break;
            // Controllers already plugged in arrive as added devices at start-up too.
            case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: {
                SDL_GameController* gone = SDL_GameControllerFromInstanceID(e.cdevice.which);
                const auto it = std::find(_controllers.begin(), _controllers.end(), gone);
                if (it != _controllers.end()) {
                    SDL_GameControllerClose(*it);
                    _controllers.erase(it);
                    Log::Info("Gamepad removed");
                }
                break;
            }
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                const Key key = KeyFromSdlButton(e.cbutton.button);
                if (key != Key::None)
                    _input.Push(e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
                break;
            }
            case SDL_CONTROLLERAXISMOTION: HandleStick(e.caxis); break;
            default: break;
        }
    }
    // Every press and release in the order they came, however many fell in this frame.
    _input.ApplyFrame();
    return open;
}

void SdlPlatform::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (c == nullptr) {
        Log::Warning(std::string("Could not open the gamepad: ") + SDL_GetError());
        return;
    }
    if (std::find(_controllers.begin(), _controllers.end(), c) != _controllers.end()) return;
    _controllers.push_back(c);
    const char* name = SDL_GameControllerName(c);
    Log::Info(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
}

void SdlPlatform::HandleStick(const SDL_ControllerAxisEvent& e) {
    const bool horizontal = e.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!horizontal && e.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    Key& held = horizontal ? _stickX : _stickY;
    const Key now = GamepadStickKey(horizontal, e.value, held);
    if (now == held) return;
    // The stick's own d-pad keys; a real d-pad press of the same key is released with it.
    if (held != Key::None) _input.Push(InputEvent::KeyUp(held));
    if (now != Key::None) _input.Push(InputEvent::KeyDown(now));
    held = now;
}

void SdlPlatform::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: RefreshDrawableSize(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Releases that happen in another window never reach us: drop what is held, and what
            // still waited from before.
            _input.Clear();
            Input::ReleaseAll();
            _hasFocus = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _hasFocus = true; break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: _visible = false; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: _visible = true; break;
        default: break;
    }
    // Whatever the window manager did to the window, the next frame paints it whole again.
    if (e.event != SDL_WINDOWEVENT_MOVED) RenderPass::Invalidate();
    Application::SetFocused(_hasFocus && _visible);
}

// Seconds since the platform was made. The counters are subtracted as integers first, which keeps
// the precision a large raw counter would lose as a double.
double SdlPlatform::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter() - _startCounter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::EndFrame(int targetFrameRate) {
    // A frame that looks like the one on screen is not presented: the window keeps the picture.
    const bool presented = !RenderPass::lastFrameUnchanged();
    if (presented) SDL_GL_SwapWindow(_window);
    if (targetFrameRate == kUnpaced) return;
    // Frames keep to the target rate (the display's when the game sets none) by one timed sleep
    // to each deadline: the kernel's timers wake us within a fraction of a millisecond, so nothing
    // is gained by spinning on the last stretch. With vsync a presented frame has already waited
    // for the display in the swap; the sleep then only catches drivers that claim vsync and do
    // not wait (software GL under Xvfb), with a margin so a real vblank is never missed.
    int fps = targetFrameRate;
    SDL_DisplayMode mode{};
    const int refresh =
        SDL_GetWindowDisplayMode(_window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    if (fps <= 0) fps = refresh;
    // A screen that has not changed for a tenth of a second (a map waiting for the player, its
    // clock ticking once a second) is looked at kIdleRate times a second, and at once when input comes: its clock, timers and the like
    // keep running on the real time between frames, and the first frame that changes brings
    // the full rate back.
    _unchangedFrames = presented ? 0 : _unchangedFrames + 1;
    const bool idle = _unchangedFrames >= fps / 10 && fps > kIdleRate;
    const double period = 1.0 / (idle ? kIdleRate : fps);
    const double now = Now();
    if (_nextFrame <= 0 || now - _nextFrame > period) _nextFrame = now;  // a long stall: start afresh
    _nextFrame += period;
    const bool swapPaces = _vsync && presented && fps >= refresh;
    const double deadline = swapPaces ? _nextFrame - 0.2 * period : _nextFrame;
    const double left = deadline - Now();
    // Waiting for events wakes on input; SDL polls for it in steps of a millisecond while a
    // joystick is open, so the loop then sleeps as it does at the full rate.
    if (idle && left > 0 && SDL_NumJoysticks() <= 0) {
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left * 1000))) == 1) _nextFrame = Now();
        return;
    }
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    // A swap that waited for the display moves the schedule with it.
    if (swapPaces && Now() > _nextFrame) _nextFrame = Now();
}

std::string SdlPlatform::SystemLanguageName() {
    // The process's own language settings come first (a player starting the game with
    // LANG=zh_CN.UTF-8 gets Chinese); SDL's idea of the desktop's languages only when none is set.
    bool environmentSet = false;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') environmentSet = true;
    }
    if (environmentSet) {
        std::string language = SystemLanguageFromEnvironment();
        if (language != "Unknown") return language;
    }
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string name;
        if (locales[0].language) {
            name = locales[0].language;
            if (locales[0].country) name += std::string("_") + locales[0].country;
        }
        SDL_free(locales);
        if (!name.empty()) {
            std::string language = LanguageFromLocale(name);
            if (language != "Unknown") return language;
        }
    }
    return SystemLanguageFromEnvironment();
}

void SdlPlatform::OpenURL(std::string_view url) {
    // Only web pages: an address from the settings must not start some other program.
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    // The length 3 is needed because the literal begins with a NUL, which would otherwise end it
    // at once. A NUL inside the address would also cut it short at c_str().
    if (!web || url.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos) {
        Log::Warning("Not a web address, not opened: " + std::string(url));
        return;
    }
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning(std::string("Could not open the web page: ") + SDL_GetError());
    }
}

std::vector<Resolution> SdlPlatform::resolutions() {
    // The set sorts the modes and merges those that differ only in pixel format. A failed count is
    // negative, so the loop is skipped and the current resolution is the only entry.
    std::set<std::tuple<int, int, int>> modes;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(_window));
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode m{};
        if (SDL_GetDisplayMode(display, i, &m) == 0) modes.insert({m.w, m.h, m.refresh_rate});
    }
    std::vector<Resolution> out;
    for (const auto& [w, h, r] : modes) out.push_back({w, h, r});  // smallest first
    if (out.empty()) out.push_back(currentResolution());
    return out;
}

Resolution SdlPlatform::currentResolution() {
    // Windowed, the desktop's mode; full screen, the mode the window covers.
    SDL_DisplayMode m{};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(_window));
    if (SDL_GetDesktopDisplayMode(display, &m) == 0) return {m.w, m.h, m.refresh_rate};
    return {_windowW, _windowH, 60};
}

Resolution SdlPlatform::windowSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    SDL_DisplayMode mode{};
    const int refresh = SDL_GetWindowDisplayMode(_window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    return {std::max(1, w), std::max(1, h), refresh};
}

Resolution SdlPlatform::largestWindow() {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(_window));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return currentResolution();
    // The frame the window manager puts round the window (none in full screen or without one).
    int top = 0, left = 0, bottom = 0, right = 0;
    if (fullScreen() || SDL_GetWindowBordersSize(_window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    return {std::max(1, usable.w - left - right), std::max(1, usable.h - top - bottom), currentResolution().refreshRate};
}

void SdlPlatform::SetResolution(int width, int height, bool full) {
    width = std::clamp(width, kMinimumWindowWidth, 16384);
    height = std::clamp(height, kMinimumWindowHeight, 16384);
    if (full) {
        SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(_window, 0);
        SDL_SetWindowSize(_window, width, height);
    }
    RefreshDrawableSize();
}

// The desktop full-screen flag contains this bit, so both kinds count.
bool SdlPlatform::fullScreen() { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlPlatform::ToggleFullScreen() {
    SDL_SetWindowFullscreen(_window, fullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    RefreshDrawableSize();
}

void SdlPlatform::SetCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void SdlPlatform::SetLargeCursor(bool large) {
    if (large && !_largeCursor) {
        const std::vector<std::uint32_t> pixels = LargeCursorPixels();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint32_t*>(pixels.data()), kLargeCursorSize, kLargeCursorSize, 32,
            kLargeCursorSize * 4, SDL_PIXELFORMAT_ARGB8888);
        if (surface) {
            _largeCursor = SDL_CreateColorCursor(surface, kLargeCursorHotX, kLargeCursorHotY);
            SDL_FreeSurface(surface);
        }
        if (!_largeCursor) Log::Warning(std::string("No big cursor: ") + SDL_GetError());
    }
    SDL_SetCursor(large && _largeCursor ? _largeCursor : SDL_GetDefaultCursor());
}

bool SdlPlatform::SaveScreenshot(const std::string& path) { return WritePng(_renderer->Capture(), path); }

bool SdlPlatform::SaveWindowScreenshot(const std::string& path) {
    return WritePng(_renderer->CaptureWindow(), path);
}

}  // namespace engine
