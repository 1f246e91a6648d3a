#pragma once
// The drawing backend. Everything above it speaks in design-canvas units (1920x1080, y up,
// origin bottom-left): the render pass turns the scene into a DrawList of textured quads, and the
// backend maps the canvas onto the window with letterboxing. Textures are Bitmaps, identified by
// the shared pointer; a backend uploads each one the first time it is drawn and again when its
// version changes.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// The design canvas every layout is authored against.
inline constexpr int kCanvasWidth = 1920;
inline constexpr int kCanvasHeight = 1080;

// A rectangle of the window in pixels, origin bottom-left (as GL counts).
struct Viewport {
    int x = 0;
    int y = 0;
    int width = kCanvasWidth;
    int height = kCanvasHeight;
};

// The largest canvas-shaped area that fits in a window of the given size, centred, with bars on
// the two remaining sides.
Viewport LetterboxViewport(int windowWidth, int windowHeight);

// One textured quad. Corners go counter-clockwise from bottom-left (0 BL, 1 BR, 2 TR, 3 TL); a
// triangle is a quad whose last two corners coincide (radial fills are built that way).
struct DrawQuad {
    std::shared_ptr<const Bitmap> texture;  // null: plain colour
    Vec2 pos[4];                             // canvas units
    Vec2 uv[4];                              // 0..1, v = 0 at the top row of the bitmap
    Color color;                             // multiplied with the texel, alpha included
    bool clipped = false;                    // scissor by `clip` (masks, scroll views)
    Rect clip;                               // canvas units, x/y = bottom-left corner
    std::int32_t sortKey = 0;                // lower keys draw first; equal keys keep their order
    // Every pixel it covers ends up its own colour whatever lies under it (opaque colour, opaque
    // texels wherever the filter reaches): the renderer may draw it without blending. Set by the
    // frame pass's culler; quads that leave it false are blended.
    bool opaque = false;
};

class DrawList {
public:
    void Clear() { _quads.clear(); }
    void Add(DrawQuad q) { _quads.push_back(std::move(q)); }
    // An axis-aligned quad over `r` with the whole of `uvRect` (x, y, w, h in 0..1, y from the top).
    void AddRect(const Rect& r, const Color& c, std::shared_ptr<const Bitmap> tex = nullptr,
                 const Rect& uvRect = {0, 0, 1, 1}, std::int32_t sortKey = 0);
    // Stable sort by sortKey; the renderer calls it before drawing.
    void Sort();

    const std::vector<DrawQuad>& quads() const { return _quads; }
    std::vector<DrawQuad>& quads() { return _quads; }
    std::size_t size() const { return _quads.size(); }
    bool empty() const { return _quads.empty(); }

private:
    std::vector<DrawQuad> _quads;
};

struct RenderStats {
    int quads = 0;
    int drawCalls = 0;      // batches: consecutive quads that share texture and clip
    int textureUploads = 0;
};

class Renderer {
public:
    virtual ~Renderer();

    // Starts a frame into the given part of the window; the rest is cleared to black bars.
    virtual void BeginFrame(const Viewport& viewport, const Color& clear) = 0;
    // Draws a list (sorted by key, then in order). Several lists per frame draw over each other.
    virtual void Submit(const DrawList& list) = 0;
    virtual void EndFrame() = 0;
    // Drawing in part: a frame that differs from the last one only inside `damage` (canvas units)
    // may be drawn as that rectangle over a copy the renderer kept of the last frame (the window's
    // back buffer is not kept between frames on every platform, so the renderer keeps its own).
    // True when it does so (Submit and EndFrame follow as usual, drawing only inside); false when
    // it keeps no copy, and the frame is begun whole with BeginFrame.
    virtual bool BeginFramePart(const Viewport& viewport, const Color& clear, const Rect& damage) {
        (void)viewport, (void)clear, (void)damage;
        return false;
    }
    // Before EndFrame: keep a copy of this frame, so the next may be drawn in part.
    virtual void KeepFrame() {}
    // The pixels of the last finished frame's viewport (rows from the top, RGBA). Empty when the
    // backend draws nothing.
    virtual Bitmap Capture() = 0;
    virtual const char* Name() const = 0;

    const RenderStats& stats() const { return _stats; }

    // The window's drawable in pixels (the platform keeps it current), and the letterboxed part
    // of it the canvas is drawn into.
    virtual void SetDrawableSize(int width, int height) {
        _drawableWidth = width;
        _drawableHeight = height;
    }
    int drawableWidth() const { return _drawableWidth; }
    int drawableHeight() const { return _drawableHeight; }
    Viewport letterbox() const { return LetterboxViewport(_drawableWidth, _drawableHeight); }

protected:
    RenderStats _stats;
    int _drawableWidth = kCanvasWidth;
    int _drawableHeight = kCanvasHeight;
};

}  // namespace engine
