#pragma once
// Turns the scene into quads each frame, in the engine's Draw phase: first the world's sprite
// renderers through the main camera (by sorting layer, sorting order, then hierarchy order), then
// every canvas in its sorting order with its graphics in hierarchy order: images (simple, sliced,
// filled), labels (laid out by engine/render/text, glyphs from a shared atlas), all with their
// canvas groups' alpha. Inactive objects, disabled components and invisible graphics are
// skipped; content inside a scroll view's viewport is clipped to it.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Renderer.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/TextLayout.h"

namespace engine {

class Text;

class RenderPass {
public:
    // Hooks the pass into the Draw phase, drawing into `target` (again after an engine restart,
    // which clears hooks). The window backend calls it every frame with its renderer and
    // uninstalls before the renderer goes; headless runs leave drawing out unless asked.
    static void EnsureInstalled(Renderer& target);
    static void Uninstall();

    // One frame into a renderer: begin, the scene's quads, end. A frame that would look exactly
    // like the one last drawn (same quads, colours, clips, pictures at the same version, same
    // background and letterbox) is not drawn again: the renderer is left alone and
    // lastFrameUnchanged() answers true, so the window keeps showing what it shows. Nothing in a
    // scene needs to report changes; a picture whose pixels are changed in place must bump its
    // Bitmap's version (or MarkDirty) as the renderer already requires.
    static void DrawFrame(Renderer& renderer);
    static bool lastFrameUnchanged();
    // Forgets what is on screen: the next frame is drawn whatever it holds (the window was
    // exposed, resized or recreated).
    static void Invalidate();
    // Quads hidden under a later opaque rectangle are left out of what the renderer gets (on by
    // default; benches turn it off to compare). lastCulled(): how many quads the last drawn frame
    // left out or cut down.
    static void SetCulling(bool on);
    static int lastCulled();
    static std::uint64_t framesDrawn();
    // Frames that changed only a small rectangle and were drawn as just that rectangle over the
    // renderer's copy of the last frame (renderers that keep none draw them whole).
    static std::uint64_t framesDrawnInPart();
    static bool lastFrameDrawnInPart();
    static std::uint64_t framesSkipped();
    // The scene's quads in draw order, and the colour behind them (the main camera's).
    static void Build(DrawList& out, Color& clear);

    // How many label layouts have been computed so far (a label keeps its layout until its text,
    // style or rect changes).
    static std::uint64_t layoutsBuilt();

    // The glyph atlas labels draw from.
    static text::GlyphAtlas& atlas();

private:
    static const text::TextLayoutResult& LayoutFor(const Text& label, const Rect& rect);
};

}  // namespace engine
