#pragma once
// The browser backend: the page's canvas with a WebGL (OpenGL ES 2.0) context, sized to the
// window in device pixels, the 1920x1080 design canvas letterboxed into it; mouse, touch (the
// first finger is the pointer), keys, and text (typed, composed by an input method or from a
// phone's keyboard) through a hidden text area while a text field is edited; sound through OpenAL; the
// language from the browser's languages; gamepads of the browser's standard mapping as the desktop's
// game controllers (buttons, and the left stick as the d-pad). Browser events arrive between frames and are applied at
// the start of the next one. A hidden tab pauses the game: the clock stops, held keys are let
// go, sound pauses, and preferences are written; it all picks up where it was when the tab shows
// again. A lost WebGL context (a phone's tab in the background, a GPU reset) is waited out and,
// once the browser restores it, everything drawn is made again. The frames themselves come from the browser's animation frames (WebMain).
#include <emscripten/html5.h>

#include <memory>
#include <vector>

#include "engine/audio/web/OpenAlOutput.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/Platform.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine {

class WebPlatform : public Platform {
public:
    ~WebPlatform() override;

    bool PumpEvents() override;
    // Milliseconds of the page's clock, less the time the tab spent hidden.
    double Now() override;
    void EndFrame(int targetFrameRate) override;
    Renderer& renderer() override { return *_renderer; }
    AudioOutput& audio() override { return _audio; }
    std::string SystemLanguageName() override;
    void OpenURL(std::string_view url) override;
    std::vector<Resolution> resolutions() override;
    Resolution currentResolution() override;
    // The page decides the size; full screen (of the whole page) is asked of the browser at
    // once, and again at the next tap or key when it refuses.
    void SetResolution(int width, int height, bool fullScreen) override;
    bool fullScreen() override;
    void SetCursorVisible(bool visible) override;
    void SetLargeCursor(bool large) override;
    bool isWeb() const override { return true; }
    bool headless() const override { return false; }
    bool SaveScreenshot(const std::string& path) override;

    // False while the tab is hidden (the game is paused).
    bool visible() const { return _visible; }
    // Typed text or an input method's composition from the page's text area.
    void QueueText(const char* text, bool composition);
    // Pointer presses (mouse buttons and fingers) handed to the game so far.
    long presses() const { return _presses; }
    // A position on the canvas in CSS pixels to design-canvas units (y up), through the letterbox.
    Vec2 PageToCanvas(double x, double y) const;
    // The other way: a design-canvas point to CSS pixels of the page's view.
    Vec2 CanvasToPage(Vec2 p) const;

private:
    friend std::unique_ptr<Platform> MakeWebPlatform();
    WebPlatform() = default;
    void RefreshCanvasSize();
    void ApplyCursor();
    void Queue(InputEvent event) { _pending.push_back(std::move(event)); }
    void SetVisible(bool visible);
    void FocusTextIfField(Vec2 canvasPoint);
    // The gamepads' buttons and left stick, read once a frame (the browser has no events for
    // them), as the desktop's SDL game controller events.
    void PollGamepads();

    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    static EM_BOOL OnResize(int type, const EmscriptenUiEvent* e, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
    static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent* e, void* self);
    static EM_BOOL OnContextLost(int type, const void* reserved, void* self);
    static EM_BOOL OnContextRestored(int type, const void* reserved, void* self);
    // A restored WebGL context has none of the old textures, buffers or shader: a new renderer
    // makes them again (textures from the pictures as they are drawn next).
    void RestoreRenderer();

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context = 0;
    std::unique_ptr<GlRenderer> _renderer;
    OpenAlOutput _audio;
    std::vector<InputEvent> _pending;
    bool _releaseAll = false;
    bool _contextLost = false;
    bool _contextRestored = false;  // the browser gave the context back; remade next frame
    bool _visible = true;
    bool _cursorVisible = true;
    bool _largeCursor = false;
    bool _textFocused = false;  // the text area has the keyboard
    int _earlyFocusFrames = 0;  // frames a focus given inside a tap waits for the field
    long _touchId = -1;  // the finger that is the pointer
    long _presses = 0;
    int _gamepads = 0;         // standard-mapped gamepads seen at the last poll
    int _gamepadButtons = 0;   // their buttons held then (bits of kGamepadKeys)
    Key _stickX = Key::None;   // the d-pad key each stick axis holds
    Key _stickY = Key::None;
    double _cssWidth = 1, _cssHeight = 1;
    double _cssLeft = 0, _cssTop = 0;
    double _hiddenSince = 0;
    double _hiddenTotal = 0;
};

// Null when the page has no canvas with WebGL.
std::unique_ptr<Platform> MakeWebPlatform();

}  // namespace engine
