#include "engine/platform/web/WebPlatform.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5_webgl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/platform/LargeCursor.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderPass.h"
#include "engine/render/text/Font.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SmallScreen.h"

namespace {

constexpr const char* kCanvas = "#canvas";
// Device pixels of the drawing buffer at most (a 4K screen); the page scales it up beyond that.
constexpr int kMaxDrawableWidth = 3840;
constexpr int kMaxDrawableHeight = 2160;
// A small screen, and the sizes it keeps (CSS pixels; see RefreshCanvasSize).
constexpr double kSmallScreenScale = 0.6;
constexpr double kSmallestText = 12;
constexpr double kSmallestTarget = 42;
// The buttons bs_web_gamepads reports, bit by bit.
constexpr engine::Key kGamepadKeys[] = {
    engine::Key::GamepadA,           engine::Key::GamepadB,            engine::Key::GamepadX,
    engine::Key::GamepadY,           engine::Key::GamepadBack,         engine::Key::GamepadStart,
    engine::Key::GamepadLeftShoulder, engine::Key::GamepadRightShoulder, engine::Key::GamepadDpadUp,
    engine::Key::GamepadDpadDown,    engine::Key::GamepadDpadLeft,     engine::Key::GamepadDpadRight};

}  // namespace

// The browser's preferred languages, most wanted first, as one text: "zh-CN,en-US,en".
EM_JS(char*, bs_web_languages, (), {
    var list = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ""];
    return stringToNewUTF8(list.join(","));
});

EM_JS(void, bs_web_open_url, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

// The pointer over the canvas: hidden, the browser's own, or the big arrow (an SVG picture
// with its hot spot, the browser's arrow where pictures are not taken as cursors).
EM_JS(void, bs_web_set_cursor, (const char* selector, int visible, const char* largeSvg, int hotX, int hotY), {
    var canvas = document.querySelector(UTF8ToString(selector));
    if (!canvas) return;
    if (!visible) canvas.style.cursor = "none";
    else if (largeSvg) canvas.style.cursor = "url(\"data:image/svg+xml," + encodeURIComponent(UTF8ToString(largeSvg)) + "\") " + hotX + " " + hotY + ", auto";
    else canvas.style.cursor = "";
});

EM_JS(double, bs_web_device_pixel_ratio, (), { return window.devicePixelRatio || 1; });

// Text comes through a hidden text area that has the keyboard focus while the game edits a text
// field: it gets what the keyboard types, an input method's compositions (Chinese, Japanese...)
// and a phone's on-screen keyboard, none of which single key events carry.
EM_JS(void, bs_web_text_setup, (), {
    var area = document.createElement("textarea");
    area.id = "bugsummer-text";
    area.setAttribute("autocomplete", "off");
    area.setAttribute("autocorrect", "off");
    area.setAttribute("autocapitalize", "off");
    area.setAttribute("spellcheck", "false");
    area.setAttribute("aria-hidden", "true");
    area.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;" +
                         "margin:0;resize:none;overflow:hidden;pointer-events:none;";
    document.body.appendChild(area);
    var composing = false;
    var send = function(name, text) { Module.ccall(name, null, ["string"], [text]); };
    area.addEventListener("compositionstart", function() { composing = true; });
    area.addEventListener("compositionupdate", function(e) { send("bs_web_composition", e.data || ""); });
    area.addEventListener("compositionend", function(e) {
        composing = false;
        send("bs_web_composition", "");
        if (e.data) send("bs_web_text", e.data);
        area.value = "";
    });
    area.addEventListener("input", function(e) {
        if (composing || e.isComposing) return;
        if (area.value) send("bs_web_text", area.value);
        area.value = "";
    });
});

EM_JS(void, bs_web_text_focus, (int on), {
    var area = document.getElementById("bugsummer-text");
    if (!area) return;
    if (on) area.focus({preventScroll : true});
    else if (document.activeElement === area) area.blur();
});

// Characters the shipped font lacks (the web font is cut to the game's own texts; a player's
// name may have any) are drawn with the browser's fonts on a canvas of the page's own.
EM_JS(double, bs_web_glyph_advance, (int cp), {
    var g = Module.bsGlyphs || (Module.bsGlyphs = {canvas : document.createElement("canvas"), drawn : []});
    var ctx = g.canvas.getContext("2d", {willReadFrequently : true});
    ctx.font = "64px sans-serif";
    return ctx.measureText(String.fromCodePoint(cp)).width / 64;
});

// The glyph's box at a pixel size, padded a pixel: width, height, left of the pen, top above the baseline.
EM_JS(void, bs_web_glyph_box, (int cp, double px, int* box), {
    var g = Module.bsGlyphs || (Module.bsGlyphs = {canvas : document.createElement("canvas"), drawn : []});
    var ctx = g.canvas.getContext("2d", {willReadFrequently : true});
    ctx.font = px + "px sans-serif";
    var m = ctx.measureText(String.fromCodePoint(cp));
    var left = Math.floor(-(m.actualBoundingBoxLeft || 0)) - 1;
    var right = Math.ceil(m.actualBoundingBoxRight || m.width) + 1;
    var top = Math.ceil(m.actualBoundingBoxAscent || px * 0.8) + 1;
    var bottom = Math.ceil(m.actualBoundingBoxDescent || px * 0.2) + 1;
    HEAP32[box >> 2] = right - left;
    HEAP32[(box >> 2) + 1] = top + bottom;
    HEAP32[(box >> 2) + 2] = left;
    HEAP32[(box >> 2) + 3] = top;
});

// Its coverage (the alpha of white text) into out, width x height bytes.
EM_JS(void, bs_web_glyph_draw, (int cp, double px, int width, int height, int left, int top, unsigned char* out), {
    var g = Module.bsGlyphs;
    g.canvas.width = width;
    g.canvas.height = height;
    var ctx = g.canvas.getContext("2d", {willReadFrequently : true});
    ctx.clearRect(0, 0, width, height);
    ctx.font = px + "px sans-serif";
    ctx.textBaseline = "alphabetic";
    ctx.fillStyle = "#fff";
    ctx.fillText(String.fromCodePoint(cp), -left, top);
    var data = ctx.getImageData(0, 0, width, height).data;
    for (var i = 0; i < width * height; i++) HEAPU8[out + i] = data[i * 4 + 3];
    if (g.drawn.indexOf(cp) < 0) g.drawn.push(cp);
});

// Full screen for the whole page (its notes and buttons stay over the game), as the page's own
// button asks it. The game takes a click up a frame after it, still within the gesture's
// activation, so it is asked at once; a browser that refuses it is asked again at the next tap
// or key.
EM_JS(void, bs_web_fullscreen, (int on), {
    var root = document.documentElement;
    if (!on) {
        if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(function() {});
        return;
    }
    if (document.fullscreenElement || !root.requestFullscreen) return;
    var ask = function() { return root.requestFullscreen({navigationUI : "hide"}); };
    ask().catch(function() {
        var again = function() {
            window.removeEventListener("pointerup", again, true);
            window.removeEventListener("keydown", again, true);
            if (!document.fullscreenElement) ask().catch(function() {});
        };
        window.addEventListener("pointerup", again, true);
        window.addEventListener("keydown", again, true);
    });
});

EM_JS(int, bs_web_is_fullscreen, (), { return document.fullscreenElement ? 1 : 0; });

// The gamepads with the browser's standard mapping (the layout of SDL's game controllers): a bit
// per button held on any of them, in the order of kGamepadKeys, and the left stick of the one
// pushed furthest (x right, y down, -1 to 1) in stick[0], stick[1]. *pads: how many there are.
EM_JS(int, bs_web_gamepads, (float* stick, int* pads), {
    var list = navigator.getGamepads ? navigator.getGamepads() : [];
    var standard = [0, 1, 2, 3, 8, 9, 4, 5, 12, 13, 14, 15];
    var bits = 0, count = 0, x = 0, y = 0;
    for (var i = 0; i < list.length; i++) {
        var pad = list[i];
        if (!pad || !pad.connected || pad.mapping !== "standard") continue;
        count++;
        for (var b = 0; b < standard.length; b++) {
            var button = pad.buttons[standard[b]];
            if (button && (button.pressed || button.value > 0.5)) bits |= 1 << b;
        }
        var ax = pad.axes[0] || 0, ay = pad.axes[1] || 0;
        if (Math.abs(ax) > Math.abs(x)) x = ax;
        if (Math.abs(ay) > Math.abs(y)) y = ay;
    }
    HEAPF32[stick >> 2] = x;
    HEAPF32[(stick >> 2) + 1] = y;
    HEAP32[pads >> 2] = count;
    return bits;
});

// Where the canvas sits in the page's view, in CSS pixels.
EM_JS(double, bs_web_canvas_left, (const char* selector), {
    var canvas = document.querySelector(UTF8ToString(selector));
    return canvas ? canvas.getBoundingClientRect().left : 0;
});
EM_JS(double, bs_web_canvas_top, (const char* selector), {
    var canvas = document.querySelector(UTF8ToString(selector));
    return canvas ? canvas.getBoundingClientRect().top : 0;
});

namespace engine {

namespace {

// DOM key codes ("KeyA", "Digit1", "ArrowLeft") to the engine's keys.
Key KeyFromCode(std::string_view code) {
    if (code.size() == 4 && code.substr(0, 3) == "Key") return KeyFromName(code.substr(3));
    if (code.size() == 6 && code.substr(0, 5) == "Digit") return KeyFromName(std::string("Alpha") + code[5]);
    static constexpr std::pair<std::string_view, Key> kCodes[] = {
        {"Space", Key::Space},          {"Escape", Key::Escape},         {"Enter", Key::Return},
        {"NumpadEnter", Key::KeypadEnter}, {"Backspace", Key::Backspace}, {"Tab", Key::Tab},
        {"Delete", Key::Delete},        {"Insert", Key::Insert},         {"Home", Key::Home},
        {"End", Key::End},              {"PageUp", Key::PageUp},         {"PageDown", Key::PageDown},
        {"ArrowLeft", Key::Left},       {"ArrowRight", Key::Right},      {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down},       {"ShiftLeft", Key::LeftShift},   {"ShiftRight", Key::RightShift},
        {"ControlLeft", Key::LeftControl}, {"ControlRight", Key::RightControl}, {"AltLeft", Key::LeftAlt},
        {"AltRight", Key::RightAlt},
    };
    for (const auto& [name, key] : kCodes)
        if (name == code) return key;
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') return KeyFromName(code);
    return Key::None;
}

// Some phone keyboards (Android's among them) send key events with no code, only the key's
// meaning ("Backspace", "Enter", "a"): the same keys from that.
Key KeyFromDomKey(std::string_view key) {
    if (key.size() == 1) {
        const char c = key[0];
        if (c >= 'a' && c <= 'z') return KeyFromName(std::string(1, static_cast<char>(c - 'a' + 'A')));
        if (c >= 'A' && c <= 'Z') return KeyFromName(key);
        if (c >= '0' && c <= '9') return KeyFromName(std::string("Alpha") + c);
        if (c == ' ') return Key::Space;
        return Key::None;
    }
    if (key == "Esc") return Key::Escape;
    if (key == "Shift") return Key::LeftShift;
    if (key == "Control") return Key::LeftControl;
    if (key == "Alt") return Key::LeftAlt;
    return KeyFromCode(key);  // "Enter", "Backspace", "ArrowLeft", "F5": a key's name is its code
}

int MouseButtonFromDom(unsigned short button) {
    switch (button) {
        case 0: return 0;  // left
        case 2: return 1;  // right
        case 1: return 2;  // middle
        default: return -1;
    }
}

void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

WebPlatform* g_web = nullptr;  // the page's one backend, for the text area's callbacks

std::unique_ptr<Platform> MakeWebPlatform() {
    std::unique_ptr<WebPlatform> p(new WebPlatform());
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_FALSE;
    attrs.stencil = EM_FALSE;
    attrs.antialias = EM_FALSE;
    attrs.premultipliedAlpha = EM_FALSE;
    // Kept after each frame, so the page (and its tests) can read what is shown.
    attrs.preserveDrawingBuffer = EM_TRUE;
    attrs.majorVersion = 1;
    attrs.minorVersion = 0;
    p->_context = emscripten_webgl_create_context(kCanvas, &attrs);
    if (p->_context <= 0) {
        Log::Error("No WebGL in this browser: the game cannot be drawn");
        return nullptr;
    }
    emscripten_webgl_make_context_current(p->_context);
    p->_renderer = GlRenderer::Create([](const char* name) { return emscripten_webgl1_get_proc_address(name); });
    if (!p->_renderer) return nullptr;
    p->RefreshCanvasSize();

    WebPlatform* self = p.get();
    emscripten_set_mousedown_callback(kCanvas, self, EM_TRUE, &WebPlatform::OnMouse);
    // Moves and releases outside the canvas still belong to a press that started on it.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_TRUE, &WebPlatform::OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_TRUE, &WebPlatform::OnMouse);
    emscripten_set_touchstart_callback(kCanvas, self, EM_TRUE, &WebPlatform::OnTouch);
    emscripten_set_touchmove_callback(kCanvas, self, EM_TRUE, &WebPlatform::OnTouch);
    emscripten_set_touchend_callback(kCanvas, self, EM_TRUE, &WebPlatform::OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, self, EM_TRUE, &WebPlatform::OnTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &WebPlatform::OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &WebPlatform::OnKey);
    emscripten_set_keypress_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &WebPlatform::OnKey);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, &WebPlatform::OnResize);
    emscripten_set_visibilitychange_callback(self, EM_FALSE, &WebPlatform::OnVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, &WebPlatform::OnFocus);
    // Handled (the default prevented), so the browser gives the context back when it can.
    emscripten_set_webglcontextlost_callback(kCanvas, self, EM_FALSE, &WebPlatform::OnContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, self, EM_FALSE, &WebPlatform::OnContextRestored);

    bs_web_text_setup();
    g_web = self;

    auto glyphs = std::make_shared<text::GlyphSource>();
    glyphs->advancePerEm = [](char32_t cp) { return static_cast<float>(bs_web_glyph_advance(static_cast<int>(cp))); };
    glyphs->rasterize = [](char32_t cp, float pixelSize) {
        text::GlyphImage g;
        int box[4] = {};
        bs_web_glyph_box(static_cast<int>(cp), pixelSize, box);
        if (box[0] <= 0 || box[1] <= 0 || box[0] > 1024 || box[1] > 1024) return g;
        g.width = box[0];
        g.height = box[1];
        g.offsetX = box[2];
        g.offsetY = box[3];
        g.alpha.assign(static_cast<std::size_t>(g.width) * g.height, 0);
        bs_web_glyph_draw(static_cast<int>(cp), pixelSize, g.width, g.height, g.offsetX, g.offsetY, g.alpha.data());
        return g;
    };
    text::Font::SetFallbackSource(std::move(glyphs));

    EmscriptenVisibilityChangeEvent visibility{};
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) p->_visible = !visibility.hidden;
    AudioMixer::Instance().Attach(p->_audio);
    return p;
}

void WebPlatform::QueueText(const char* text, bool composition) {
    if (composition) Queue(InputEvent::Composition(text));
    else Queue(InputEvent::TextInput(text));
}

WebPlatform::~WebPlatform() {
    if (g_web == this) g_web = nullptr;
    text::Font::SetFallbackSource(nullptr);
    RenderPass::Uninstall();
    AudioMixer::Instance().Detach();
    _audio.Close();
    _renderer.reset();
    if (_context > 0) emscripten_webgl_destroy_context(_context);
}

void WebPlatform::RefreshCanvasSize() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    _cssWidth = std::max(1.0, cssW);
    _cssHeight = std::max(1.0, cssH);
    _cssLeft = bs_web_canvas_left(kCanvas);
    _cssTop = bs_web_canvas_top(kCanvas);
    const double ratio = bs_web_device_pixel_ratio();
    double w = _cssWidth * ratio, h = _cssHeight * ratio;
    const double shrink = std::min({1.0, kMaxDrawableWidth / w, kMaxDrawableHeight / h});
    const int dw = std::max(1, static_cast<int>(std::lround(w * shrink)));
    const int dh = std::max(1, static_cast<int>(std::lround(h * shrink)));
    emscripten_set_canvas_element_size(kCanvas, dw, dh);
    if (_renderer) _renderer->SetDrawableSize(dw, dh);
    // A small screen (a phone): the letterboxed canvas under 0.6 CSS pixels a unit (a 16:9 view
    // under 1152x648) draws no text under 12 CSS pixels and gives no control a target under 42
    // (40 and a little to spare). Larger views draw exactly as laid out.
    const double perUnit = std::min(_cssWidth / kCanvasWidth, _cssHeight / kCanvasHeight);
    if (perUnit < kSmallScreenScale)
        SmallScreen::Set(static_cast<float>(kSmallestText / perUnit), static_cast<float>(kSmallestTarget / perUnit));
    else
        SmallScreen::Set(0, 0);
}

Vec2 WebPlatform::PageToCanvas(double x, double y) const {
    const int dw = _renderer->drawableWidth(), dh = _renderer->drawableHeight();
    const double px = x * dw / _cssWidth;
    const double py = y * dh / _cssHeight;  // from the top
    const Viewport v = _renderer->letterbox();
    if (v.width <= 0 || v.height <= 0) return {};
    const double fromBottom = dh - py;
    return {static_cast<float>((px - v.x) * kCanvasWidth / v.width),
            static_cast<float>((fromBottom - v.y) * kCanvasHeight / v.height)};
}

Vec2 WebPlatform::CanvasToPage(Vec2 p) const {
    const int dw = _renderer->drawableWidth(), dh = _renderer->drawableHeight();
    const Viewport v = _renderer->letterbox();
    const double px = v.x + p.x * v.width / kCanvasWidth;
    const double fromBottom = v.y + p.y * v.height / kCanvasHeight;
    return {static_cast<float>(_cssLeft + px * _cssWidth / dw),
            static_cast<float>(_cssTop + (dh - fromBottom) * _cssHeight / dh)};
}

void WebPlatform::FocusTextIfField(Vec2 canvasPoint) {
    // A phone shows its keyboard only for a focus given inside the tap's own handler, and the
    // game takes the tap up in the next frame: a release over a text field gives the text area
    // the keyboard at once (the next frame takes it back if the field did not start editing).
    const EventSystem* events = EventSystem::current();
    GameObject* hit = events ? events->Raycast(canvasPoint) : nullptr;
    for (GameObject* go = hit; go;
         go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr) {
        const InputField* field = go->GetComponent<InputField>();
        if (!field) continue;
        if (field->IsInteractable() && !_textFocused) {
            _textFocused = true;
            _earlyFocusFrames = 3;  // the press, its release and the click are taken up by then
            bs_web_text_focus(1);
        }
        return;
    }
}

EM_BOOL WebPlatform::OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    auto* self = static_cast<WebPlatform*>(data);
    // Positions relative to the canvas, in CSS pixels (moves and releases may happen outside it).
    const Vec2 at = self->PageToCanvas(e->clientX - self->_cssLeft, e->clientY - self->_cssTop);
    self->Queue(InputEvent::MouseMove(at));
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN || type == EMSCRIPTEN_EVENT_MOUSEUP) {
        const int b = MouseButtonFromDom(e->button);
        if (b == 0 && type == EMSCRIPTEN_EVENT_MOUSEUP) self->FocusTextIfField(at);
        if (b >= 0) {
            self->Queue(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? InputEvent::MouseDown(b) : InputEvent::MouseUp(b));
        }
        return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;  // no text selection on the canvas
    }
    return EM_FALSE;
}

EM_BOOL WebPlatform::OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    auto* self = static_cast<WebPlatform*>(data);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && self->_touchId < 0) {
            self->_touchId = t.identifier;
            self->Queue(InputEvent::MouseMove(self->PageToCanvas(t.clientX - self->_cssLeft, t.clientY - self->_cssTop)));
            self->Queue(InputEvent::MouseDown(0));
        } else if (t.identifier == self->_touchId) {
            self->Queue(InputEvent::MouseMove(self->PageToCanvas(t.clientX - self->_cssLeft, t.clientY - self->_cssTop)));
            if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
                if (type == EMSCRIPTEN_EVENT_TOUCHEND)
                    self->FocusTextIfField(self->PageToCanvas(t.clientX - self->_cssLeft, t.clientY - self->_cssTop));
                self->Queue(InputEvent::MouseUp(0));
                self->_touchId = -1;
            }
        }
    }
    return EM_TRUE;  // no emulated mouse events, no scrolling or zooming of the page
}

EM_BOOL WebPlatform::OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
    auto* self = static_cast<WebPlatform*>(data);
    if (type == EMSCRIPTEN_EVENT_KEYPRESS) {
        // While a text field is edited the text area gets the characters (its input event).
        if (self->_textFocused) return EM_FALSE;
        // Typed characters (the keyboard layout applied); control characters are keys, not text.
        if (e->charCode >= 0x20 && e->charCode != 0x7F && !e->ctrlKey && !e->metaKey) {
            std::string text;
            AppendUtf8(text, e->charCode);
            self->Queue(InputEvent::TextInput(std::move(text)));
        }
        return EM_TRUE;
    }
    const Key key = e->code[0] ? KeyFromCode(e->code) : KeyFromDomKey(e->key);
    if (key != Key::None && !e->repeat)
        self->Queue(type == EMSCRIPTEN_EVENT_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
    // Keys that type a character (Space too) must reach the page's keypress; others (Tab,
    // Backspace, arrows) stay with the game. Reload, developer tools and browser shortcuts stay
    // the browser's. The page itself never scrolls.
    const std::string_view name(e->key);
    // An input method at work: its keys are its own.
    if (name == "Process" || e->keyCode == 229) return EM_FALSE;
    if (e->ctrlKey || e->metaKey || e->altKey || key == Key::F5 || key == Key::F11 || key == Key::F12) return EM_FALSE;
    const bool typesCharacter = name.size() == 1 || (name.size() > 1 && static_cast<unsigned char>(name[0]) >= 0x80);
    return typesCharacter ? EM_FALSE : EM_TRUE;
}

EM_BOOL WebPlatform::OnResize(int, const EmscriptenUiEvent*, void* data) {
    static_cast<WebPlatform*>(data)->RefreshCanvasSize();
    return EM_FALSE;
}

EM_BOOL WebPlatform::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
    static_cast<WebPlatform*>(data)->SetVisible(!e->hidden);
    return EM_FALSE;
}

EM_BOOL WebPlatform::OnFocus(int, const EmscriptenFocusEvent*, void* data) {
    // Releases that happen in another window never reach the page: drop what is held.
    static_cast<WebPlatform*>(data)->_releaseAll = true;
    return EM_FALSE;
}

EM_BOOL WebPlatform::OnContextLost(int, const void*, void* data) {
    auto* self = static_cast<WebPlatform*>(data);
    if (!self->_contextLost) Log::Warning("WebGL context lost: drawing waits for the browser to restore it");
    self->_contextLost = true;
    return EM_TRUE;
}

EM_BOOL WebPlatform::OnContextRestored(int, const void*, void* data) {
    static_cast<WebPlatform*>(data)->_contextRestored = true;
    return EM_TRUE;
}

void WebPlatform::RestoreRenderer() {
    emscripten_webgl_make_context_current(_context);
    auto fresh = GlRenderer::Create([](const char* name) { return emscripten_webgl1_get_proc_address(name); });
    if (!fresh) {
        Log::Error("WebGL context restored, but the renderer could not be made again");
        return;
    }
    // The draw pass points at the renderer: it is put back on the new one this frame.
    RenderPass::Uninstall();
    _renderer->Abandon();
    _renderer = std::move(fresh);
    _contextLost = false;
    RefreshCanvasSize();
    Log::Info("WebGL context restored: the game is drawn again");
}

void WebPlatform::SetVisible(bool visible) {
    if (_visible == visible) return;
    const double now = emscripten_get_now() / 1000.0;
    _visible = visible;
    if (!visible) {
        _hiddenSince = now;
        _releaseAll = true;
        // Released with every key; a button still held when the tab shows again is pressed anew.
        _gamepadButtons = 0;
        _stickX = _stickY = Key::None;
        _audio.SetPaused(true);
        // A closed tab may never come back: what changed is written now.
        Prefs::Save();
        Log::Info("Page hidden: the game is paused");
    } else {
        _hiddenTotal += now - _hiddenSince;
        _audio.SetPaused(false);
        Log::Info("Page shown: the game goes on");
    }
    // The game stops its clock as a desktop window's focus loss does, and restores it on return.
    Application::SetFocused(visible);
}

void WebPlatform::PollGamepads() {
    float stick[2] = {0, 0};
    int pads = 0;
    const int held = bs_web_gamepads(stick, &pads);
    if (pads != _gamepads) {
        Log::Info(pads > _gamepads ? "Gamepad connected (" + std::to_string(pads) + " in all)"
                                   : "Gamepad removed (" + std::to_string(pads) + " left)");
        _gamepads = pads;
    }
    // Each button's press and release, as SDL's game controller events give them.
    for (int b = 0; b < static_cast<int>(std::size(kGamepadKeys)); ++b) {
        const bool now = (held >> b & 1) != 0, before = (_gamepadButtons >> b & 1) != 0;
        if (now != before) Queue(now ? InputEvent::KeyDown(kGamepadKeys[b]) : InputEvent::KeyUp(kGamepadKeys[b]));
    }
    _gamepadButtons = held;
    // The left stick as the d-pad, with the desktop's thresholds (SDL's range, y down).
    const auto axis = [](float v) { return static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); };
    Key* heldKeys[2] = {&_stickX, &_stickY};
    for (int a = 0; a < 2; ++a) {
        Key& was = *heldKeys[a];
        const Key now = GamepadStickKey(a == 0, axis(stick[a]), was);
        if (now == was) continue;
        if (was != Key::None) Queue(InputEvent::KeyUp(was));
        if (now != Key::None) Queue(InputEvent::KeyDown(now));
        was = now;
    }
}

bool WebPlatform::PumpEvents() {
    if (_contextRestored) {
        _contextRestored = false;
        RestoreRenderer();
    }
    RenderPass::EnsureInstalled(*_renderer);
    Input::BeginFrame();
    if (_releaseAll) {
        Input::ReleaseAll();
        _releaseAll = false;
    }
    if (_visible) PollGamepads();
    // A press and its release in the same frame would cancel out: the release, and all after
    // it, wait for the next frame.
    std::size_t used = 0;
    bool pressed[Input::kMouseButtons] = {};
    std::vector<Key> keysPressed;
    for (; used < _pending.size(); ++used) {
        const InputEvent& event = _pending[used];
        if (event.type == InputEvent::Type::MouseUp && event.button >= 0 && event.button < Input::kMouseButtons &&
            pressed[event.button])
            break;
        if (event.type == InputEvent::Type::KeyUp &&
            std::find(keysPressed.begin(), keysPressed.end(), event.key) != keysPressed.end())
            break;
        if (event.type == InputEvent::Type::MouseDown && event.button >= 0 && event.button < Input::kMouseButtons) {
            pressed[event.button] = true;
            ++_presses;
        }
        if (event.type == InputEvent::Type::KeyDown) keysPressed.push_back(event.key);
        ApplyInputEvent(event);
    }
    _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(used));

    // The text area has the keyboard while a text field is being edited, and only then (a phone
    // shows its keyboard for it).
    const EventSystem* events = EventSystem::current();
    const GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    const InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    const bool wantText = field != nullptr && field->isFocused() && _visible;
    if (wantText) _earlyFocusFrames = 0;
    // A focus given inside a tap waits for the game to take the tap up.
    if (!wantText && _textFocused && _earlyFocusFrames > 0) {
        --_earlyFocusFrames;
    } else if (wantText != _textFocused) {
        _textFocused = wantText;
        bs_web_text_focus(wantText ? 1 : 0);
    }
    return true;  // a page is never closed from inside
}

double WebPlatform::Now() {
    const double now = emscripten_get_now() / 1000.0;
    return now - _hiddenTotal - (_visible ? 0.0 : now - _hiddenSince);
}

void WebPlatform::EndFrame(int) {
    // The browser shows the frame when this animation frame ends; pacing is its own.
    _audio.Pump();
}

std::string WebPlatform::SystemLanguageName() {
    char* list = bs_web_languages();
    std::string languages = list ? list : "";
    free(list);
    std::size_t start = 0;
    while (start <= languages.size()) {
        std::size_t end = languages.find(',', start);
        if (end == std::string::npos) end = languages.size();
        const std::string language = LanguageFromLocale(std::string_view(languages).substr(start, end - start));
        if (language != "Unknown" && end > start) return language;
        start = end + 1;
    }
    return "English";
}

void WebPlatform::OpenURL(std::string_view url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos) {
        Log::Warning("Not a web address, not opened: " + std::string(url));
        return;
    }
    bs_web_open_url(std::string(url).c_str());
}

std::vector<Resolution> WebPlatform::resolutions() { return {currentResolution()}; }

Resolution WebPlatform::currentResolution() {
    return {_renderer->drawableWidth(), _renderer->drawableHeight(), 60};
}

void WebPlatform::SetResolution(int, int, bool full) {
    if (full == fullScreen()) return;
    bs_web_fullscreen(full ? 1 : 0);
    RefreshCanvasSize();
}

bool WebPlatform::fullScreen() { return bs_web_is_fullscreen() != 0; }

void WebPlatform::SetCursorVisible(bool visible) {
    if (visible == _cursorVisible) return;
    _cursorVisible = visible;
    ApplyCursor();
}

void WebPlatform::SetLargeCursor(bool large) {
    if (large == _largeCursor) return;
    _largeCursor = large;
    ApplyCursor();
}

void WebPlatform::ApplyCursor() {
    const std::string svg = _largeCursor ? LargeCursorSvg() : std::string();
    bs_web_set_cursor(kCanvas, _cursorVisible ? 1 : 0, _largeCursor ? svg.c_str() : nullptr, kLargeCursorHotX,
                      kLargeCursorHotY);
}

bool WebPlatform::SaveScreenshot(const std::string& path) { return WritePng(_renderer->Capture(), path); }

}  // namespace engine

// The text area's callbacks.
extern "C" EMSCRIPTEN_KEEPALIVE void bs_web_text(const char* text) {
    if (engine::g_web && text && *text) engine::g_web->QueueText(text, false);
}

extern "C" EMSCRIPTEN_KEEPALIVE void bs_web_composition(const char* text) {
    if (engine::g_web && text) engine::g_web->QueueText(text, true);
}
