#pragma once
// The window's renderer, written against the OpenGL ES 2.0 feature set (GLSL ES 1.00 shaders,
// client-side nothing, no VAOs) so the same code can run on WebGL. Quads are batched while they
// share a texture, a clip and whether they need blending; quads without a picture go through a
// shader that reads no texture, and opaque ones are drawn with blending off (a software
// rasteriser pays for both on every pixel); bitmaps become textures the first time they are drawn and are
// uploaded again when their version changes, only the changed block when the bitmap marked one.
// The quads of the last frame are kept, so a screenshot can redraw them into an offscreen
// canvas-sized framebuffer at any time.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class GlRenderer : public Renderer {
public:
    using ProcLoader = std::function<void*(const char*)>;

    // Loads the GL entry points through `loader` (SDL_GL_GetProcAddress) and builds the shader.
    // Null when the context lacks what the renderer needs; the reason goes to the log.
    static std::unique_ptr<GlRenderer> Create(const ProcLoader& loader);
    ~GlRenderer() override;

    void BeginFrame(const Viewport& viewport, const Color& clear) override;
    void Submit(const DrawList& list) override;
    void EndFrame() override;
    bool BeginFramePart(const Viewport& viewport, const Color& clear, const Rect& damage) override;
    void KeepFrame() override { _keepRequested = true; }
    // The window's back buffer as drawn so far (before the swap), rows from the top (tests).
    Bitmap ReadBackBuffer();
    // The last frame redrawn at the design size (1920x1080) and read back.
    Bitmap Capture() override;
    // The last frame as the window shows it: the drawable's size, with the letterbox bars.
    Bitmap CaptureWindow();
    const char* Name() const override { return "gles2"; }
    // The context these objects lived in is gone (a lost WebGL context): nothing is deleted
    // when this renderer goes.
    void Abandon();

    struct Api;

private:
    GlRenderer();
    bool Init();
    unsigned TextureFor(const std::shared_ptr<const Bitmap>& bitmap);
    // Sends one changed block of the bound texture's bitmap.
    void UploadRegion(const Bitmap& bitmap, const PixelRect& r);
    void DrawQuads(std::span<const DrawQuad> quads, const Viewport& target);
    // The last frame drawn again into a width x height picture, the scene inside `viewport`.
    Bitmap Redraw(int width, int height, const Viewport& viewport);
    void ReleaseDeadTextures();
    // The kept copy of the last frame over the whole drawable, drawn without blending.
    void DrawKept();
    void CopyToKept(int x, int y, int width, int height);

    std::unique_ptr<Api> _gl;
    unsigned _program = 0, _plainProgram = 0, _vbo = 0, _ibo = 0, _white = 0;
    int _uScale = -1, _uTex = -1, _uPlainScale = -1, _aPos = -1, _aUv = -1, _aColor = -1;
    Viewport _viewport;
    Color _clear;

    struct TextureEntry {
        std::weak_ptr<const Bitmap> bitmap;
        unsigned id = 0;
        std::uint64_t version = 0;
        int width = 0, height = 0;
    };
    std::unordered_map<const Bitmap*, TextureEntry> _textures;
    std::vector<DrawQuad> _frame;  // this frame's quads in draw order
    std::vector<DrawQuad> _last;   // the last finished frame's
    std::vector<float> _vertices;
    std::vector<std::uint8_t> _staging;  // a narrow changed block, packed row after row
    int _framesSinceSweep = 0;
    // A copy of the last frame (the whole drawable) for frames drawn in part.
    unsigned _kept = 0;
    int _keptWidth = 0, _keptHeight = 0;
    bool _keptValid = false, _keepRequested = false;
    Viewport _keptViewport;
    bool _inPart = false;
    int _part[4] = {0, 0, 0, 0};  // x, y, width, height in window pixels, GL's bottom-up rows
};

}  // namespace engine
