/*
 * Draws coloured and textured quads with the OpenGL ES 2.0 call set, placing them in canvas units
 * that are scaled onto a viewport in window pixels. A frame opens with BeginFrame, or with
 * BeginFramePart when a kept copy of the window can be reused; Submit then sorts and draws each
 * list at once, and EndFrame refreshes or invalidates that copy. EndFrame also keeps the frame's
 * quads in _last, which Redraw replays into an offscreen texture for captures. Textures are
 * uploaded on first use, looked up by bitmap address and refreshed when the bitmap's version
 * differs. The GL context must be current for all of this.
 */
#include "engine/render/gl/GlRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Every entry point is looked up at run time, so the same binary works with an ES context or a
// desktop one that offers the ES 2.0 subset.
#define BS_GL_FUNCTIONS(X)                                                                        \
    X(glActiveTexture) X(glAttachShader) X(glBindBuffer) X(glBindFramebuffer) X(glBindTexture)   \
    X(glBlendFuncSeparate) X(glBufferData) X(glCheckFramebufferStatus) X(glClear)                \
    X(glCopyTexSubImage2D)                                                                        \
    X(glClearColor) X(glCompileShader) X(glCreateProgram) X(glCreateShader) X(glDeleteBuffers)   \
    X(glDeleteFramebuffers) X(glDeleteProgram) X(glDeleteShader) X(glDeleteTextures)             \
    X(glDisable) X(glDrawElements) X(glEnable) X(glEnableVertexAttribArray)                      \
    X(glFramebufferTexture2D) X(glGenBuffers) X(glGenFramebuffers) X(glGenTextures)              \
    X(glGetAttribLocation) X(glGetProgramInfoLog) X(glGetProgramiv) X(glGetShaderInfoLog)        \
    X(glGetShaderiv) X(glGetUniformLocation) X(glLinkProgram) X(glPixelStorei) X(glReadPixels)  \
    X(glScissor) X(glShaderSource) X(glTexImage2D) X(glTexParameteri) X(glTexSubImage2D)         \
    X(glUniform1i) X(glUniform2f) X(glUseProgram) X(glVertexAttribPointer) X(glViewport)         \
    X(glGetString) X(glBindAttribLocation)

// One pointer per listed entry point, named like the GL function and typed from the header's
// declaration. Adding a name to the list is enough to declare it here and to load it in Create.
struct GlRenderer::Api {
#define BS_GL_MEMBER(name) decltype(&::name) name = nullptr;
    BS_GL_FUNCTIONS(BS_GL_MEMBER)
#undef BS_GL_MEMBER
};

namespace {

// DrawKept and DrawQuads rely on this layout: position at float 0, texture coordinates at float 2,
// colour at float 4, 32 bytes from one vertex to the next.
constexpr int kFloatsPerVertex = 8;  // x, y, u, v, r, g, b, a
// Four vertices to a quad make 16384 * 4 = 65536 vertices, so the highest index is 65535, the
// largest a GLushort can hold.
constexpr int kMaxQuadsPerDraw = 16384;  // 16-bit indices

// With uScale set to 2 / size, position 0 lands on -1 and position size on +1. Y is not flipped,
// so the origin is the bottom-left corner, as in GL's window coordinates.
const char* kVertexShader = R"(
attribute vec2 aPos;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uScale;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_Position = vec4(aPos * uScale - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// The vertex colour multiplies the texel, so white shows the picture unchanged and the colour's
// alpha fades it.
const char* kFragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D uTex;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTex, vUv) * vColor;
}
)";

// Quads without a picture: the colour alone, no texture read (a software rasteriser's fragment
// code is a good deal shorter without one).
const char* kPlainFragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 vColor;
void main() {
    gl_FragColor = vColor;
}
)";

// Tells whether two neighbouring quads can share one draw call. The clip rectangles count only
// when clipping is on, so differing values left in unclipped quads do not split a batch.
bool SameBatch(const DrawQuad& a, const DrawQuad& b) {
    if (a.texture != b.texture || a.clipped != b.clipped || a.opaque != b.opaque) return false;
    return !a.clipped || a.clip == b.clip;
}

}  // namespace

// The entry points start out null; Create fills them in before Init makes any GL object.
GlRenderer::GlRenderer() : _gl(std::make_unique<Api>()) {}

// GL objects are made only after Create has loaded the whole list, so testing one pointer is
// enough here. A renderer that was not abandoned needs its context current when it is destroyed.
GlRenderer::~GlRenderer() {
    // The context may already be gone at exit; only delete while the entry points are known.
    if (!_gl || !_gl->glDeleteTextures) return;
    for (auto& [key, entry] : _textures) _gl->glDeleteTextures(1, &entry.id);
    if (_white) _gl->glDeleteTextures(1, &_white);
    if (_kept) _gl->glDeleteTextures(1, &_kept);
    if (_vbo) _gl->glDeleteBuffers(1, &_vbo);
    if (_ibo) _gl->glDeleteBuffers(1, &_ibo);
    if (_program) _gl->glDeleteProgram(_program);
    if (_plainProgram) _gl->glDeleteProgram(_plainProgram);
}

// Gives up the GL objects without deleting them, for a context that is already gone. The
// destructor then returns early; methods that draw must not be called afterwards, since they
// dereference _gl.
void GlRenderer::Abandon() { _gl.reset(); }

// Returns null when an entry point is not found or Init fails, with the reason logged; the
// half-built renderer is then destroyed on return.
std::unique_ptr<GlRenderer> GlRenderer::Create(const ProcLoader& loader) {
    std::unique_ptr<GlRenderer> r(new GlRenderer());
// The name serves both as the member and, as a string, as the key for the loader. The return
// inside the macro leaves Create itself at the first name that is not found.
#define BS_GL_LOAD(name)                                                           \
    r->_gl->name = reinterpret_cast<decltype(&::name)>(loader(#name));             \
    if (!r->_gl->name) {                                                           \
        Log::Error(std::string("OpenGL function missing: ") + #name);              \
        return nullptr;                                                            \
    }
    BS_GL_FUNCTIONS(BS_GL_LOAD)
#undef BS_GL_LOAD
    if (!r->Init()) return nullptr;
    return r;
}

// Builds the programs, the shared index buffer and the white texel. On false, whatever was already
// made is left to the destructor.
bool GlRenderer::Init() {
    auto& gl = *_gl;
    // Returns 0 on failure, after logging the driver's message and deleting the shader, so link
    // can test the result as a flag.
    auto compile = [&](GLenum type, const char* src) -> GLuint {
        GLuint s = gl.glCreateShader(type);
        gl.glShaderSource(s, 1, &src, nullptr);
        gl.glCompileShader(s);
        GLint ok = 0;
        gl.glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char info[1024] = {};
            gl.glGetShaderInfoLog(s, sizeof info, nullptr, info);
            Log::Error(std::string("Shader does not compile: ") + info);
            gl.glDeleteShader(s);
            return 0;
        }
        return s;
    };
    auto link = [&](const char* fragment) -> GLuint {
        const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
        const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
        // One stage may have compiled while the other did not, so each is deleted only if it
        // exists.
        if (!vs || !fs) {
            if (vs) gl.glDeleteShader(vs);
            if (fs) gl.glDeleteShader(fs);
            return 0;
        }
        const GLuint program = gl.glCreateProgram();
        gl.glAttachShader(program, vs);
        gl.glAttachShader(program, fs);
        // Locations take effect at link time, so they must be bound before glLinkProgram. Both
        // programs get the same numbers, which lets DrawQuads switch between them without setting
        // up the attributes differently.
        gl.glBindAttribLocation(program, 0, "aPos");
        gl.glBindAttribLocation(program, 1, "aUv");
        gl.glBindAttribLocation(program, 2, "aColor");
        gl.glLinkProgram(program);
        // GL keeps an attached shader until its program is deleted, so releasing them here leaves
        // the program working and nothing more to free later.
        gl.glDeleteShader(vs);
        gl.glDeleteShader(fs);
        GLint linked = 0;
        gl.glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            char info[1024] = {};
            gl.glGetProgramInfoLog(program, sizeof info, nullptr, info);
            Log::Error(std::string("Shader does not link: ") + info);
            gl.glDeleteProgram(program);
            return 0;
        }
        return program;
    };
    _program = link(kFragmentShader);
    if (!_program) return false;
    _plainProgram = link(kPlainFragmentShader);
    if (!_plainProgram) return false;
    _aPos = 0;
    _aUv = 1;
    _aColor = 2;
    // Uniform locations belong to one program, so uScale is looked up in each. The plain program
    // has no sampler to look up.
    _uScale = gl.glGetUniformLocation(_program, "uScale");
    _uTex = gl.glGetUniformLocation(_program, "uTex");
    _uPlainScale = gl.glGetUniformLocation(_plainProgram, "uScale");

    gl.glGenBuffers(1, &_vbo);
    gl.glGenBuffers(1, &_ibo);
    std::vector<GLushort> indices(static_cast<std::size_t>(kMaxQuadsPerDraw) * 6);
    for (int q = 0; q < kMaxQuadsPerDraw; ++q) {
        // The last quad has base 16383 * 4 = 65532, and its fourth corner 65535 still fits.
        const auto base = static_cast<GLushort>(q * 4);
        GLushort* i = &indices[static_cast<std::size_t>(q) * 6];
        // Two triangles share the diagonal from corner 0 to corner 2, so a quad's corners must run
        // round its edge in order. Quad 1, for example, gives 4, 5, 6 and 4, 6, 7.
        i[0] = base; i[1] = base + 1; i[2] = base + 2;
        i[3] = base; i[4] = base + 2; i[5] = base + 3;
    }
    // The index pattern is the same for any batch, so it is uploaded once and draws just use as
    // much of its start as they need.
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                    indices.data(), GL_STATIC_DRAW);

    // Untextured quads sample a white texel, so one shader serves both.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    gl.glGenTextures(1, &_white);
    gl.glBindTexture(GL_TEXTURE_2D, _white);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps, and a texture without them would count as
    // incomplete and not show its texel.
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // glGetString may return null, which std::string cannot be built from, hence the "?"
    // fallbacks.
    const char* version = reinterpret_cast<const char*>(gl.glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(gl.glGetString(GL_RENDERER));
    Log::Info(std::string("Renderer: ") + (version ? version : "?") + " on " + (renderer ? renderer : "?"));
    return true;
}

// Starts a frame that is drawn in full: resets the per-frame state, then clears the bars and the
// scene area of the window.
void GlRenderer::BeginFrame(const Viewport& viewport, const Color& clear) {
    auto& gl = *_gl;
    _viewport = viewport;
    _clear = clear;
    _frame.clear();
    _stats = {};
    _inPart = false;
    _keepRequested = false;
    gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.glDisable(GL_SCISSOR_TEST);
    // The window is taken to be at least as large as the viewport's far edge. With a viewport at x
    // = 100, 800 wide, the width is 900 even if the drawable width is smaller.
    const int width = std::max(_drawableWidth, viewport.x + viewport.width);
    const int height = std::max(_drawableHeight, viewport.y + viewport.height);
    gl.glViewport(0, 0, width, height);
    // The letterbox bars, when the scene leaves any.
    if (viewport.x > 0 || viewport.y > 0 || viewport.width < width || viewport.height < height) {
        // The scissor test is off at this point, so black covers the whole window; the scene's own
        // colour then goes over the middle.
        gl.glClearColor(0, 0, 0, 1);
        gl.glClear(GL_COLOR_BUFFER_BIT);
    }
    // glClear ignores the viewport but obeys the scissor, so this is what keeps the background
    // colour out of the bars.
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    gl.glClearColor(clear.r, clear.g, clear.b, clear.a);
    gl.glClear(GL_COLOR_BUFFER_BIT);
}

// Sorts and draws one list at once. Only the newly added quads are sorted, so a later list is
// painted over an earlier one whatever their sort keys are.
void GlRenderer::Submit(const DrawList& list) {
    const std::size_t first = _frame.size();
    _frame.insert(_frame.end(), list.quads().begin(), list.quads().end());
    // The sort is stable so that quads with equal keys keep the order in which they were added to
    // the list.
    std::stable_sort(_frame.begin() + static_cast<std::ptrdiff_t>(first), _frame.end(),
                     [](const DrawQuad& a, const DrawQuad& b) { return a.sortKey < b.sortKey; });
    // The span is taken after the insert, which may have moved the storage of _frame.
    DrawQuads(std::span<const DrawQuad>(_frame).subspan(first), _viewport);
}

// Starts a frame that redraws only the damaged rectangle over the kept copy. It returns false
// before touching any state when there is no valid copy or the window size or viewport differs;
// the caller must then use BeginFrame and draw everything.
bool GlRenderer::BeginFramePart(const Viewport& viewport, const Color& clear, const Rect& damage) {
    const int width = std::max(_drawableWidth, viewport.x + viewport.width);
    const int height = std::max(_drawableHeight, viewport.y + viewport.height);
    if (!_keptValid || _keptWidth != width || _keptHeight != height || viewport.x != _keptViewport.x ||
        viewport.y != _keptViewport.y || viewport.width != _keptViewport.width || viewport.height != _keptViewport.height) {
        return false;
    }
    auto& gl = *_gl;
    _viewport = viewport;
    _clear = clear;
    _frame.clear();
    _stats = {};
    _keepRequested = false;
    // The changed rectangle in window pixels, rounded outwards with a pixel to spare.
    const float sx = static_cast<float>(viewport.width) / kCanvasWidth;
    const float sy = static_cast<float>(viewport.height) / kCanvasHeight;
    // For a viewport at 0 with sx = 1.5, damage from x = 10 to 15 covers pixels 15 to 22.5: x0 =
    // 15 - 1 = 14 and x1 = 23 + 1 = 24. The limits keep the spare pixel from reaching into the
    // bars.
    const int x0 = std::max(viewport.x, viewport.x + static_cast<int>(std::floor(damage.x * sx)) - 1);
    const int y0 = std::max(viewport.y, viewport.y + static_cast<int>(std::floor(damage.y * sy)) - 1);
    const int x1 = std::min(viewport.x + viewport.width, viewport.x + static_cast<int>(std::ceil((damage.x + damage.width) * sx)) + 1);
    const int y1 = std::min(viewport.y + viewport.height, viewport.y + static_cast<int>(std::ceil((damage.y + damage.height) * sy)) + 1);
    _part[0] = x0;
    _part[1] = y0;
    // Damage wholly outside the viewport would give a negative size; zero makes it an empty
    // rectangle instead.
    _part[2] = std::max(0, x1 - x0);
    _part[3] = std::max(0, y1 - y0);
    // From here until EndFrame, DrawQuads cuts its scissor down to _part, and EndFrame copies back
    // just that block.
    _inPart = true;
    gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The kept picture is painted over the whole window first, because the back buffer need not
    // hold the previous frame. It has to come before the scissor is set, since DrawKept turns the
    // scissor test off.
    DrawKept();
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glScissor(_part[0], _part[1], _part[2], _part[3]);
    gl.glClearColor(clear.r, clear.g, clear.b, clear.a);
    gl.glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

// Paints the kept copy over the whole window, one texel to one pixel, bars included. It borrows
// the textured program and the shared buffers, and DrawQuads sets its own values again afterwards.
void GlRenderer::DrawKept() {
    auto& gl = *_gl;
    gl.glDisable(GL_SCISSOR_TEST);
    // The copy must replace what is there, not mix with it.
    gl.glDisable(GL_BLEND);
    gl.glViewport(0, 0, _keptWidth, _keptHeight);
    gl.glUseProgram(_program);
    const auto w = static_cast<float>(_keptWidth), h = static_cast<float>(_keptHeight);
    // Positions here are window pixels rather than canvas units, so the scale comes from the size
    // of the copy.
    gl.glUniform2f(_uScale, 2.0f / w, 2.0f / h);
    gl.glUniform1i(_uTex, 0);
    gl.glActiveTexture(GL_TEXTURE0);
    gl.glBindTexture(GL_TEXTURE_2D, _kept);
    // The copy holds GL's rows, bottom first: v = 0 at the bottom.
    const float vertices[] = {0, 0, 0, 0, 1, 1, 1, 1, w, 0, 1, 0, 1, 1, 1, 1,
                              w, h, 1, 1, 1, 1, 1, 1, 0, h, 0, 1, 1, 1, 1, 1};
    gl.glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    gl.glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STREAM_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    gl.glEnableVertexAttribArray(static_cast<GLuint>(_aPos));
    gl.glEnableVertexAttribArray(static_cast<GLuint>(_aUv));
    gl.glEnableVertexAttribArray(static_cast<GLuint>(_aColor));
    gl.glVertexAttribPointer(static_cast<GLuint>(_aPos), 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl.glVertexAttribPointer(static_cast<GLuint>(_aUv), 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    gl.glVertexAttribPointer(static_cast<GLuint>(_aColor), 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    gl.glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    gl.glEnable(GL_BLEND);
}

// Copies a block of the window's framebuffer into the same place in the kept texture. Both count
// rows from the bottom, so no flip is needed. The texture must already have storage that covers
// the block.
void GlRenderer::CopyToKept(int x, int y, int width, int height) {
    auto& gl = *_gl;
    gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.glBindTexture(GL_TEXTURE_2D, _kept);
    gl.glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, x, y, width, height);
}

// Closes the frame. It may read the window's framebuffer, so it has to run before the buffers are
// swapped.
void GlRenderer::EndFrame() {
    const int width = std::max(_drawableWidth, _viewport.x + _viewport.width);
    const int height = std::max(_drawableHeight, _viewport.y + _viewport.height);
    if (_inPart) {
        // Only the changed rectangle is new: the copy takes just that.
        CopyToKept(_part[0], _part[1], _part[2], _part[3]);
    } else if (_keepRequested) {
        // A full frame is copied only on request. Both ways of starting a frame reset that
        // request, so it has to be made between the start and the end of the frame.
        auto& gl = *_gl;
        if (!_kept) gl.glGenTextures(1, &_kept);
        gl.glBindTexture(GL_TEXTURE_2D, _kept);
        // Storage is allocated anew only when the window size changes; otherwise the copy
        // overwrites the old texels.
        if (_keptWidth != width || _keptHeight != height) {
            // RGB: a window's buffer may have no alpha to copy, and the copy never blends.
            gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
            gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            _keptWidth = width;
            _keptHeight = height;
        }
        CopyToKept(0, 0, width, height);
        // Remembered so that BeginFramePart can refuse the copy once the scene sits elsewhere in
        // the window.
        _keptViewport = _viewport;
        _keptValid = true;
    } else {
        _keptValid = false;  // the window moved on without a copy
    }
    _inPart = false;
    _keepRequested = false;
    // _last now holds this frame's quads for Redraw, and _frame takes over the older vector, whose
    // memory is reused once cleared.
    std::swap(_last, _frame);
    _frame.clear();
    if (++_framesSinceSweep >= 60) {
        _framesSinceSweep = 0;
        ReleaseDeadTextures();
    }
}

// Deletes the textures whose bitmap no longer exists. The entries hold weak references, so the
// cache itself does not keep pictures alive. EndFrame runs this on every sixtieth frame.
void GlRenderer::ReleaseDeadTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.bitmap.expired()) {
            _gl->glDeleteTextures(1, &it->second.id);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns the texture for a bitmap, uploading whatever the GPU does not have yet. A null or empty
// bitmap, or one whose pixels cannot be restored, gives the white texel, so the quad shows its
// colour alone. The white texel is returned without being bound, so the caller binds the result.
unsigned GlRenderer::TextureFor(const std::shared_ptr<const Bitmap>& bitmap) {
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return _white;
    auto& gl = *_gl;
    auto it = _textures.find(bitmap.get());
    // A new bitmap at the address of a freed one must not pick up the old texture.
    if (it != _textures.end() && it->second.bitmap.lock() != bitmap) {
        gl.glDeleteTextures(1, &it->second.id);
        _textures.erase(it);
        it = _textures.end();
    }
    // Uploaded and unchanged: the GPU has it, whether the pixels are still in memory or not.
    if (it != _textures.end() && it->second.version == bitmap->version) {
        gl.glBindTexture(GL_TEXTURE_2D, it->second.id);
        return it->second.id;
    }
    // Dropped pixels are read back only here, once it is known that an upload is needed.
    if (!bitmap->HasPixels() && !bitmap->RestorePixels()) return _white;
    if (it == _textures.end()) {
        TextureEntry e;
        e.bitmap = bitmap;
        gl.glGenTextures(1, &e.id);
        gl.glBindTexture(GL_TEXTURE_2D, e.id);
        // Clamp and no mipmaps: the rules for any texture size on ES 2.0.
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        e.version = bitmap->version + 1;  // forces the upload below
        it = _textures.emplace(bitmap.get(), e).first;
    }
    TextureEntry& e = it->second;
    gl.glBindTexture(GL_TEXTURE_2D, e.id);
    if (e.version != bitmap->version) {
        gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const bool sameSize = e.width == bitmap->width && e.height == bitmap->height;
        // A partial upload needs storage of the same size and marks that start at the version the
        // GPU holds. Say version 7 was uploaded: two MarkDirty calls raise it to 9, and
        // ChangedSince(7) gives the union of both blocks. Any other change gives nothing, and the
        // whole picture is sent.
        const std::optional<PixelRect> changed = sameSize ? bitmap->ChangedSince(e.version) : std::nullopt;
        if (!sameSize) {
            gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap->width, bitmap->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                            bitmap->rgba.data());
            e.width = bitmap->width;
            e.height = bitmap->height;
        } else if (changed) {
            UploadRegion(*bitmap, *changed);
        } else {
            // The size is unchanged but the changed block is not known, so all pixels are sent
            // into the existing storage.
            gl.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap->width, bitmap->height, GL_RGBA, GL_UNSIGNED_BYTE,
                               bitmap->rgba.data());
        }
        // The order matters: the version is recorded and the marks restart from it only after the
        // upload has read the pixels, and DropPixels, which may free them, comes last.
        e.version = bitmap->version;
        bitmap->ClearDirty();
        ++_stats.textureUploads;
        bitmap->DropPixels();  // only a picture that can read them back again
    }
    return e.id;
}

// Sends one block of the bitmap to the texture that is currently bound. The block must lie inside
// the bitmap, which MarkDirty ensures by clipping.
void GlRenderer::UploadRegion(const Bitmap& bitmap, const PixelRect& r) {
    // ES 2.0 cannot skip along a row while unpacking (no GL_UNPACK_ROW_LENGTH). A block at least
    // half the page wide goes as whole rows straight from the bitmap; a narrower one is copied
    // into a small staging buffer first, which is far less than sending the rows it sits in.
    auto& gl = *_gl;
    const std::size_t stride = static_cast<std::size_t>(bitmap.width) * 4;
    const std::uint8_t* top = bitmap.rgba.data() + static_cast<std::size_t>(r.y) * stride;
    // On a page 512 wide, a block 256 wide goes as whole rows. One of 100 by 20 is packed into 100
    // * 4 * 20 = 8000 bytes, where whole rows would take 512 * 4 * 20 = 40960.
    if (r.width * 2 >= bitmap.width) {
        // Starts at column 0 and spans the full width, so the neighbours of the block are sent
        // again with their present values.
        gl.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, r.y, bitmap.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, top);
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(r.width) * 4;
    // The buffer is a member so that its memory is reused from one upload to the next.
    _staging.resize(rowBytes * static_cast<std::size_t>(r.height));
    for (int row = 0; row < r.height; ++row) {
        std::memcpy(&_staging[static_cast<std::size_t>(row) * rowBytes],
                    top + static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(r.x) * 4, rowBytes);
    }
    gl.glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, _staging.data());
}

// Draws the quads in the order given, joining runs of neighbours that share their state into
// single draw calls. Only neighbours are joined, so the painting order is kept. The target is the
// viewport in pixels of the framebuffer bound at the time.
void GlRenderer::DrawQuads(std::span<const DrawQuad> quads, const Viewport& target) {
    if (quads.empty()) return;
    auto& gl = *_gl;
    gl.glViewport(target.x, target.y, target.width, target.height);
    // glUniform acts on the program in use, so each program is selected in turn to get its scale.
    // The textured one comes last, matching the starting value of plain below.
    gl.glUseProgram(_plainProgram);
    gl.glUniform2f(_uPlainScale, 2.0f / kCanvasWidth, 2.0f / kCanvasHeight);
    gl.glUseProgram(_program);
    gl.glUniform2f(_uScale, 2.0f / kCanvasWidth, 2.0f / kCanvasHeight);
    gl.glUniform1i(_uTex, 0);
    gl.glActiveTexture(GL_TEXTURE0);
    gl.glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75, and an opaque target stays at 1.
    gl.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Opaque quads are drawn without blending and quads without a picture with the plain
    // program: the same pixels, less work for each.
    bool plain = false, blending = true;
    gl.glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    gl.glEnableVertexAttribArray(static_cast<GLuint>(_aPos));
    gl.glEnableVertexAttribArray(static_cast<GLuint>(_aUv));
    gl.glEnableVertexAttribArray(static_cast<GLuint>(_aColor));

    const float sx = static_cast<float>(target.width) / kCanvasWidth;
    const float sy = static_cast<float>(target.height) / kCanvasHeight;
    std::size_t i = 0;
    while (i < quads.size()) {
        // The run grows until a quad differs or the index buffer's limit is reached; a longer run
        // simply continues in the next batch.
        std::size_t end = i + 1;
        while (end < quads.size() && end - i < kMaxQuadsPerDraw && SameBatch(quads[i], quads[end])) ++end;
        const DrawQuad& head = quads[i];
        int x0 = target.x, y0 = target.y, x1 = target.x + target.width, y1 = target.y + target.height;
        if (head.clipped) {
            // Rounded outwards so that a partly covered pixel is kept. With sx = 1.5, a clip from
            // 3 to 6 spans 4.5 to 9 and becomes pixels 4 to 9.
            x0 = target.x + static_cast<int>(std::floor(head.clip.x * sx));
            y0 = target.y + static_cast<int>(std::floor(head.clip.y * sy));
            x1 = target.x + static_cast<int>(std::ceil((head.clip.x + head.clip.width) * sx));
            y1 = target.y + static_cast<int>(std::ceil((head.clip.y + head.clip.height) * sy));
        }
        if (_inPart) {  // a frame drawn in part touches only its changed rectangle
            x0 = std::max(x0, _part[0]), y0 = std::max(y0, _part[1]);
            x1 = std::min(x1, _part[0] + _part[2]), y1 = std::min(y1, _part[1] + _part[3]);
        }
        // Rectangles that do not overlap give a negative size, which glScissor rejects, leaving
        // the previous scissor in force; zero draws nothing instead.
        gl.glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        if (plain != !head.texture) {
            plain = !head.texture;
            gl.glUseProgram(plain ? _plainProgram : _program);
        }
        // Equal values mean the GL state is wrong for this batch: blending on for an opaque quad,
        // or off for one that needs it.
        if (blending == head.opaque) {
            blending = !head.opaque;
            if (blending) gl.glEnable(GL_BLEND);
            else gl.glDisable(GL_BLEND);
        }
        if (!plain) gl.glBindTexture(GL_TEXTURE_2D, TextureFor(head.texture));
        _vertices.clear();
        for (std::size_t q = i; q < end; ++q) {
            const DrawQuad& d = quads[q];
            for (int k = 0; k < 4; ++k) {
                _vertices.insert(_vertices.end(), {d.pos[k].x, d.pos[k].y, d.uv[k].x, d.uv[k].y, d.color.r, d.color.g,
                                                   d.color.b, d.color.a});
            }
        }
        gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(float)), _vertices.data(),
                        GL_STREAM_DRAW);
        // An attribute pointer refers to the buffer bound at the time of the call, here _vbo with
        // the batch just uploaded.
        gl.glVertexAttribPointer(static_cast<GLuint>(_aPos), 2, GL_FLOAT, GL_FALSE, stride, nullptr);
        gl.glVertexAttribPointer(static_cast<GLuint>(_aUv), 2, GL_FLOAT, GL_FALSE, stride,
                                 reinterpret_cast<const void*>(2 * sizeof(float)));
        gl.glVertexAttribPointer(static_cast<GLuint>(_aColor), 4, GL_FLOAT, GL_FALSE, stride,
                                 reinterpret_cast<const void*>(4 * sizeof(float)));
        // Each batch's vertices start at 0 in the buffer, so the indices are used from the start
        // too: 3 quads take the first 18.
        gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - i) * 6), GL_UNSIGNED_SHORT, nullptr);
        _stats.quads += static_cast<int>(end - i);
        ++_stats.drawCalls;
        i = end;
    }
    // Blending is left on, whatever the last batch needed.
    if (!blending) gl.glEnable(GL_BLEND);
}

// Reads the window's framebuffer as it stands, without drawing. The rows are reversed on the way
// out, because GL delivers the bottom row first: with height 3, output row 0 comes from row 2.
Bitmap GlRenderer::ReadBackBuffer() {
    auto& gl = *_gl;
    Bitmap out;
    const int width = std::max(1, _drawableWidth), height = std::max(1, _drawableHeight);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    gl.glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    out.width = width;
    out.height = height;
    out.rgba.resize(rows.size());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(&out.rgba[static_cast<std::size_t>(y) * stride], &rows[static_cast<std::size_t>(height - 1 - y) * stride], stride);
    return out;
}

// One pixel per canvas unit and a viewport that fills the picture, so there are no bars and the
// window's size plays no part.
Bitmap GlRenderer::Capture() { return Redraw(kCanvasWidth, kCanvasHeight, {0, 0, kCanvasWidth, kCanvasHeight}); }

// Shows the last finished frame at the window's size, with the letterbox bars.
Bitmap GlRenderer::CaptureWindow() {
    return Redraw(std::max(1, _drawableWidth), std::max(1, _drawableHeight), letterbox());
}

// Draws the quads of the last ended frame again into a temporary texture and reads them back,
// leaving the window's pixels alone. If the framebuffer is incomplete, the error is logged and the
// returned bitmap is empty.
Bitmap GlRenderer::Redraw(int width, int height, const Viewport& viewport) {
    auto& gl = *_gl;
    Bitmap out;
    GLuint fbo = 0, colour = 0;
    gl.glGenFramebuffers(1, &fbo);
    gl.glGenTextures(1, &colour);
    gl.glBindTexture(GL_TEXTURE_2D, colour);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    if (gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        // The bars first, then the scene's background inside the letterbox, as a frame is drawn.
        gl.glDisable(GL_SCISSOR_TEST);
        gl.glViewport(0, 0, width, height);
        gl.glClearColor(0, 0, 0, 1);
        gl.glClear(GL_COLOR_BUFFER_BIT);
        gl.glEnable(GL_SCISSOR_TEST);
        gl.glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
        gl.glClearColor(_clear.r, _clear.g, _clear.b, _clear.a);
        gl.glClear(GL_COLOR_BUFFER_BIT);
        // A capture must not count towards the frame's statistics, and the part rectangle is in
        // window pixels, which would cut the picture wrongly here. Both are set aside and put
        // back, so a capture may fall inside a frame.
        const RenderStats kept = _stats;
        const bool inPart = _inPart;
        _inPart = false;
        DrawQuads(_last, viewport);
        _inPart = inPart;
        _stats = kept;
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
        gl.glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // The pixels have to be read while the offscreen framebuffer is still bound.
        gl.glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        // GL reads bottom row first; bitmaps keep the top row first.
        out.width = width;
        out.height = height;
        out.rgba.resize(rows.size());
        const std::size_t stride = static_cast<std::size_t>(width) * 4;
        for (int y = 0; y < height; ++y) {
            std::memcpy(&out.rgba[static_cast<std::size_t>(y) * stride],
                        &rows[static_cast<std::size_t>(height - 1 - y) * stride], stride);
        }
    } else {
        Log::Error("Offscreen framebuffer incomplete: no screenshot");
    }
    // The window's framebuffer is bound again on both paths, so later drawing goes to the window.
    gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.glDeleteFramebuffers(1, &fbo);
    gl.glDeleteTextures(1, &colour);
    return out;
}

}  // namespace engine
