#include "engine/render/RenderPass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/ImageGeometry.h"
#include "engine/render/Occlusion.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SmallScreen.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The pass's process-wide state: the hook, the glyph atlas and the label layout cache.
struct PassState {
    int hook = -1;
    Renderer* target = nullptr;
    bool resetRegistered = false;
    std::unique_ptr<text::GlyphAtlas> atlas;
    DrawList frame;  // reused, so drawing does not allocate once the scene has settled
    // Scratch lists, reused frame to frame for the same reason.
    std::vector<Graphic*> graphics;
    std::vector<SpriteRenderer*> sprites;
    std::vector<std::pair<const Transform*, Rect>> viewports;
    // The live sprite renderers in hierarchy order, redone when the scene graph or the set changes.
    std::vector<SpriteRenderer*> spritesInHierarchy;
    std::uint64_t spritesStamp[2] = {0, 0};
    std::uint64_t layoutsBuilt = 0;
    // The frame on screen, to tell whether a new one looks any different.
    DrawList shown;
    std::vector<std::uint64_t> shownVersions;  // each quad's texture version when it was shown
    std::vector<std::uint64_t> versions;
    Color shownClear;
    Viewport shownViewport;
    bool shownValid = false;
    bool lastSkipped = false;
    std::uint64_t framesDrawn = 0, framesSkipped = 0, framesDrawnInPart = 0;
    bool lastDrawnInPart = false;
    // What goes to the renderer: the frame in draw order without the quads opaque ones hide.
    DrawList sorted, visible;
    OcclusionCuller culler;
    // BUGSUMMER_DRAW_ALL=1 draws every quad, hidden or not, to compare.
    bool cull = std::getenv("BUGSUMMER_DRAW_ALL") == nullptr;
};

PassState& State() {
    static PassState state;
    return state;
}

// What a label's layout depends on. The text enters by its revision (no copy per frame); colour
// is left out: glyphs take their run's colour when they are emitted.
struct LayoutKey {
    // False only in a fresh cache entry, so its first comparison fails even for a label whose
    // settings equal the defaults.
    bool valid = false;
    std::uint64_t revision = 0;
    bool bold = false, rich = true, wrap = true;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    float width = 0, height = 0;
    bool operator==(const LayoutKey&) const = default;
};

struct LayoutEntry {
    LayoutKey key;
    text::TextLayoutResult layout;
    // The frame in which the layout was last asked for; Build drops entries by it.
    std::int64_t lastFrame = 0;
};

// Keyed by the label's instance ID.
std::unordered_map<std::uint64_t, LayoutEntry>& Layouts() {
    static std::unordered_map<std::uint64_t, LayoutEntry> layouts;
    return layouts;
}

// A quad over local x0..x1, y0..y1 with a UV rectangle (y from the top of the texture).
void EmitLocal(DrawList& out, const Affine2D& m, float x0, float y0, float x1, float y1, const Rect& uv,
               std::shared_ptr<const Bitmap> tex, const Color& color) {
    // Corners run bottom-left, bottom-right, top-right, top-left. Texture y runs downwards, so the
    // bottom corners take uv.y + uv.height.
    DrawQuad q;
    q.texture = std::move(tex);
    q.pos[0] = m.Apply({x0, y0});
    q.pos[1] = m.Apply({x1, y0});
    q.pos[2] = m.Apply({x1, y1});
    q.pos[3] = m.Apply({x0, y1});
    q.uv[0] = {uv.x, uv.y + uv.height};
    q.uv[1] = {uv.x + uv.width, uv.y + uv.height};
    q.uv[2] = {uv.x + uv.width, uv.y};
    q.uv[3] = {uv.x, uv.y};
    q.color = color;
    out.Add(std::move(q));
}

// No rectangle means unclipped, so areas that do not meet must give an empty rectangle instead:
// spans 0..100 and 150..200 yield width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

using Viewports = std::vector<std::pair<const Transform*, Rect>>;

// Scroll views clip what lies inside their viewport.
void CollectViewports(Viewports& out) {
    out.clear();
    for (ScrollRect* s : ComponentRegistry<ScrollRect>::items()) {
        if (!s->isActiveAndEnabled()) continue;
        const RectTransform* vp = s->viewport ? s->viewport.Get() : ComponentCast<RectTransform>(&s->transform());
        if (vp) out.emplace_back(vp, vp->GetWorldRect());
    }
}

// The walk starts at the parent, so a graphic on the viewport object itself is not clipped by it.
// Nested scroll views narrow the clip to the area they share; with none above, the result is empty
// and nothing is clipped.
std::optional<Rect> ClipFor(const Transform& t, const Viewports& viewports) {
    std::optional<Rect> clip;
    if (viewports.empty()) return clip;
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) {
        for (const auto& [vp, rect] : viewports)
            if (vp == p) {
                clip = Intersect(clip, rect);
                break;
            }
    }
    return clip;
}

// The live sprite renderers of the loaded scenes in hierarchy order (the tie-break of drawing).
const std::vector<SpriteRenderer*>& SpritesInHierarchyOrder() {
    PassState& s = State();
    const std::uint64_t stamp[2] = {CanvasUpdateRegistry::hierarchyVersion(), ComponentRegistry<SpriteRenderer>::version()};
    // Sorting by hierarchy is costly, so the list is kept until either version moves.
    if (stamp[0] == s.spritesStamp[0] && stamp[1] == s.spritesStamp[1]) return s.spritesInHierarchy;
    s.spritesStamp[0] = stamp[0];
    s.spritesStamp[1] = stamp[1];
    s.spritesInHierarchy.clear();
    for (SpriteRenderer* r : ComponentRegistry<SpriteRenderer>::items()) {
        const Scene* scene = r->gameObject().scene();
        if (scene != nullptr && scene->isLoaded()) s.spritesInHierarchy.push_back(r);
    }
    std::sort(s.spritesInHierarchy.begin(), s.spritesInHierarchy.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return HierarchyOrder::Before(a->gameObject(), b->gameObject());
    });
    return s.spritesInHierarchy;
}

// Marks only the quads added since from, that is, those of the graphic just drawn.
void ApplyClip(DrawList& out, std::size_t from, const std::optional<Rect>& clip) {
    if (!clip) return;
    for (std::size_t i = from; i < out.size(); ++i) {
        out.quads()[i].clipped = true;
        out.quads()[i].clip = *clip;
    }
}

void DrawWorld(DrawList& out, Color& clear) {
    Camera* camera = Camera::main();
    // Without a camera the clear colour stays as Build set it and only the UI is drawn.
    if (!camera) return;
    clear = camera->backgroundColor;
    std::vector<SpriteRenderer*>& sprites = State().sprites;
    sprites.clear();
    for (SpriteRenderer* s : SpritesInHierarchyOrder()) {
        if (s->isActiveAndEnabled() && s->sprite && s->color.a > 0) sprites.push_back(s);
    }
    // The sort must be stable: sprites equal in layer and order keep their hierarchy order from
    // the cached list.
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        const int la = a->sortingLayerValue(), lb = b->sortingLayerValue();
        if (la != lb) return la < lb;
        return a->sortingOrder < b->sortingOrder;
    });
    // World units to canvas units: the camera's view fills the canvas.
    const Vec2 canvas = Canvas::canvasSize();
    // Half the view height is orthographicSize: at size 5 on a 1080 high canvas, one world unit is
    // 108 canvas units. The view then puts the camera's position at the canvas centre.
    const float k = camera->orthographicSize > 0 ? canvas.y / (2.0f * camera->orthographicSize) : 0.0f;
    const Vec3 eye = camera->transform().position();
    const Affine2D view{k, 0, 0, k, canvas.x * 0.5f - eye.x * k, canvas.y * 0.5f - eye.y * k};
    const Rect visible{0, 0, canvas.x, canvas.y};
    for (SpriteRenderer* s : sprites) {
        Affine2D flip;
        flip.a = s->flipX ? -1.0f : 1.0f;
        flip.d = s->flipY ? -1.0f : 1.0f;
        // Read from right to left: mirror about the sprite's own origin, place in the world, then
        // project to the canvas.
        const Affine2D m = view * Affine2D::World(s->transform()) * flip;
        const Rect local = s->localBounds();
        const std::size_t first = out.size();
        // Local units are world units here, so border pixels are divided by pixelsPerUnit.
        if (s->drawMode == SpriteRenderer::DrawMode::Sliced && s->sprite->pixelsPerUnit > 0) {
            ImageGeometry::AppendSliced(out, m, local, s->sprite, s->color, 1.0f / s->sprite->pixelsPerUnit);
        } else {
            ImageGeometry::AppendSimple(out, m, local, s->sprite, s->color);
        }
        // Off-screen sprites cost nothing to drop here.
        bool onScreen = false;
        // Each quad is tested by its bounding box, which holds for rotated sprites too, and one
        // box touching the canvas keeps the whole sprite.
        for (std::size_t i = first; i < out.size() && !onScreen; ++i) {
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (const Vec2& p : out.quads()[i].pos) {
                x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
            }
            onScreen = x1 >= visible.x && x0 <= visible.xMax() && y1 >= visible.y && y0 <= visible.yMax();
        }
        // Cuts the list back to where this sprite began.
        if (!onScreen) out.quads().resize(first);
    }
}

void DrawImage(DrawList& out, const Image& image, const Color& color) {
    const RectTransform* rt = image.rectTransform();
    if (!rt) return;
    const Affine2D m = Affine2D::World(*rt);
    const Rect rect = image.DrawRect();
    const SpriteRef& sprite = image.sprite;
    switch (image.type) {
        case Image::Type::Sliced: {
            // UI borders are drawn at 100 pixels per unit as the norm: a sprite of 200 gets a
            // scale of 0.5, and a missing sprite or a value of zero or less counts as 100.
            const float ppu = sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
            ImageGeometry::AppendSliced(out, m, rect, sprite, color, 100.0f / ppu);
            break;
        }
        case Image::Type::Filled: {
            FillSettings fill;
            fill.amount = image.fillAmount();
            fill.origin = image.fillOrigin;
            fill.clockwise = image.fillClockwise;
            switch (image.fillMethod) {
                case Image::FillMethod::Horizontal: fill.method = FillMethod::Horizontal; break;
                case Image::FillMethod::Vertical: fill.method = FillMethod::Vertical; break;
                default: fill.method = FillMethod::Radial360; break;  // quarter and half sweeps drawn as full ones
            }
            ImageGeometry::AppendFilled(out, m, rect, sprite, color, fill);
            break;
        }
        default: ImageGeometry::AppendSimple(out, m, rect, sprite, color); break;
    }
}

}  // namespace

// Counts cache misses, so it stands still while labels do not change.
std::uint64_t RenderPass::layoutsBuilt() { return State().layoutsBuilt; }

// Made on first use; layout measures with this atlas's font, so both share one.
text::GlyphAtlas& RenderPass::atlas() {
    PassState& s = State();
    if (!s.atlas) s.atlas = std::make_unique<text::GlyphAtlas>(text::Font::Default());
    return *s.atlas;
}

const text::TextLayoutResult& RenderPass::LayoutFor(const Text& label, const Rect& rect) {
    // On a small screen a text may be drawn larger than its own size (SmallScreen).
    const int fontSize = SmallScreen::DrawnFontSize(label);
    const LayoutKey key{true, label.revision(), label.bold, label.richText, label.wrap, fontSize,
                        label.alignment, label.lineSpacing, rect.width, rect.height};
    auto& layouts = Layouts();
    LayoutEntry& entry = layouts[label.GetInstanceID()];
    entry.lastFrame = Time::frameCount();
    if (!(entry.key == key)) {
        text::TextSettings s;
        s.fontSize = static_cast<float>(fontSize);
        s.lineSpacing = label.lineSpacing;
        s.alignment = label.alignment;
        s.wrap = label.wrap;
        s.extent = {rect.width, rect.height};
        entry.layout = text::LayoutText(atlas().font(), label.runs(), s);
        entry.key = key;
        ++State().layoutsBuilt;
    }
    return entry.layout;
}

namespace {

void DrawText(DrawList& out, const Text& label, const Color& modifier,
              const text::TextLayoutResult& layout, text::GlyphAtlas& atlas) {
    const RectTransform* rt = label.rectTransform();
    const Affine2D m = Affine2D::World(*rt);
    const Rect rect = rt->rect();
    // Glyphs are rasterised at the size they cover on the canvas, so scaled labels stay sharp.
    const float scale = std::sqrt(std::fabs(m.Determinant()));
    const std::vector<TextRun>& runs = label.runs();
    for (const text::PlacedGlyph& g : layout.glyphs) {
        // Spaces and line breaks have no picture, and their advance is already in the pens of the
        // glyphs after them.
        if (g.codepoint == U' ' || g.codepoint == U'\n' || g.run < 0 || g.run >= static_cast<int>(runs.size())) continue;
        const int pixels = std::max(1, static_cast<int>(std::lround(g.size * scale)));
        // This may add the glyph and change the atlas generation, which Build checks after the
        // loop.
        const text::AtlasGlyph glyph = atlas.Get(g.codepoint, pixels);
        if (glyph.empty) continue;
        // Undoes the raster size, since the matrix scales again: 24 / 36 brings a 36 pixel glyph
        // back to 24 local units.
        const float k = g.size / static_cast<float>(pixels);  // local units per atlas pixel
        const TextRun& run = runs[static_cast<std::size_t>(g.run)];
        const Color c = run.color * modifier;
        if (c.a <= 0) continue;
        const float x0 = rect.x + g.pen.x + glyph.offset.x * k;
        const float y0 = rect.y + g.pen.y + glyph.offset.y * k;
        const float x1 = x0 + glyph.pixelSize.x * k, y1 = y0 + glyph.pixelSize.y * k;
        // An italic run leans by shearing its glyphs.
        Affine2D lean = m;
        if (run.italic) {
            Affine2D shear;
            shear.c = 0.2f;
            // Cancels the shear at the pen's height, so the glyph leans about that line: a point
            // 20 units above moves right by 4, and one on the line stays put.
            shear.tx = -0.2f * (rect.y + g.pen.y);
            lean = m * shear;
        }
        EmitLocal(out, lean, x0, y0, x1, y1, glyph.uv, atlas.texture(), c);
        // Bold is the same glyph drawn a second time, slightly to the side.
        if (run.bold) {
            const float dx = text::BoldOffset(g.size);
            EmitLocal(out, lean, x0 + dx, y0, x1 + dx, y1, glyph.uv, atlas.texture(), c);
        }
    }
}

}  // namespace

void RenderPass::Build(DrawList& out, Color& clear) {
    out.Clear();
    clear = Color::Black();
    DrawWorld(out, clear);

    std::vector<Graphic*>& graphics = State().graphics;
    Canvas::CollectAllGraphics(graphics);
    Viewports& viewports = State().viewports;
    CollectViewports(viewports);
    text::GlyphAtlas& glyphs = atlas();
    // Texture pointers and UVs must come from one atlas texture: if the atlas grows or restarts
    // while labels are emitted, their glyphs are emitted again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::size_t uiStart = out.size();
        const std::uint64_t generation = glyphs.generation();
        for (Graphic* g : graphics) {
            if (!g->isActiveAndEnabled()) continue;
            const Color effective = g->EffectiveColor();
            if (effective.a <= 0) continue;
            const std::size_t first = out.size();
            if (const auto* image = ComponentCast<const Image>(g)) {
                DrawImage(out, *image, effective);
            } else if (const auto* label = ComponentCast<const Text>(g)) {
                if (label->rectTransform() && !label->text().empty()) {
                    Color modifier = g->tint();
                    modifier.a *= g->fadeAlpha() * CanvasGroup::EffectiveAlpha(g->gameObject());
                    DrawText(out, *label, modifier, LayoutFor(*label, label->rectTransform()->rect()), glyphs);
                }
            }
            ApplyClip(out, first, ClipFor(g->transform(), viewports));
        }
        if (glyphs.generation() == generation) break;
        out.quads().resize(uiStart);
    }

    // Labels gone for a while leave the cache.
    auto& layouts = Layouts();
    const std::int64_t frame = Time::frameCount();
    if (frame % 120 == 0) {
        std::erase_if(layouts, [frame](const auto& kv) { return frame - kv.second.lastFrame > 120; });
    }
}

namespace {

bool SameQuad(const DrawQuad& a, const DrawQuad& b) {
    if (a.texture != b.texture || a.sortKey != b.sortKey || a.clipped != b.clipped) return false;
    if (!(a.color == b.color)) return false;
    for (int i = 0; i < 4; ++i)
        if (!(a.pos[i] == b.pos[i]) || !(a.uv[i] == b.uv[i])) return false;
    return !a.clipped || (a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.width == b.clip.width &&
                          a.clip.height == b.clip.height);
}

// The canvas a quad can touch: its corners' box, inside its clip.
Rect Bounds(const DrawQuad& q) {
    float x0 = q.pos[0].x, x1 = x0, y0 = q.pos[0].y, y1 = y0;
    for (const Vec2& p : q.pos) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    if (q.clipped) {
        x0 = std::max(x0, q.clip.x), y0 = std::max(y0, q.clip.y);
        x1 = std::min(x1, q.clip.x + q.clip.width), y1 = std::min(y1, q.clip.y + q.clip.height);
    }
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Where a frame differs from the one on screen, when it holds the same number of quads and only
// a small part changed (a clock's digits, a counter, a hovered button): the box of every quad
// that changed, as it was and as it is. Nothing when the change is large or not quad for quad.
std::optional<Rect> Damage(const DrawList& now, const std::vector<std::uint64_t>& versions, const DrawList& shown,
                           const std::vector<std::uint64_t>& shownVersions) {
    if (now.size() != shown.size() || versions.size() != shownVersions.size()) return std::nullopt;
    float x0 = kCanvasWidth, y0 = kCanvasHeight, x1 = 0, y1 = 0;
    bool any = false;
    auto add = [&](const Rect& r) {
        if (r.width <= 0 || r.height <= 0) return;
        x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.width), y1 = std::max(y1, r.y + r.height);
        any = true;
    };
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (versions[i] == shownVersions[i] && SameQuad(now.quads()[i], shown.quads()[i])) continue;
        add(Bounds(now.quads()[i]));
        add(Bounds(shown.quads()[i]));
    }
    x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
    x1 = std::min(x1, static_cast<float>(kCanvasWidth)), y1 = std::min(y1, static_cast<float>(kCanvasHeight));
    if (!any || x1 <= x0 || y1 <= y0) return std::nullopt;
    // Past a quarter of the screen a whole frame costs about the same.
    if ((x1 - x0) * (y1 - y0) > 0.25f * kCanvasWidth * kCanvasHeight) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void RenderPass::DrawFrame(Renderer& renderer) {
    PassState& s = State();
    DrawList& list = s.frame;
    Color clear;
    Build(list, clear);
    const Viewport viewport = renderer.letterbox();
    s.versions.clear();
    for (const DrawQuad& q : list.quads()) s.versions.push_back(q.texture ? q.texture->version : 0);
    // The same quads with the same pictures over the same background: the screen already shows
    // this frame, so the window keeps it and the GPU does nothing.
    bool same = s.shownValid && clear == s.shownClear && viewport.x == s.shownViewport.x &&
                viewport.y == s.shownViewport.y && viewport.width == s.shownViewport.width &&
                viewport.height == s.shownViewport.height && list.size() == s.shown.size() &&
                s.versions == s.shownVersions;
    for (std::size_t i = 0; same && i < list.size(); ++i) same = SameQuad(list.quads()[i], s.shown.quads()[i]);
    s.lastSkipped = same;
    if (same) {
        s.lastDrawnInPart = false;
        ++s.framesSkipped;
        return;
    }
    ++s.framesDrawn;
    // A small change over an unchanged background and letterbox draws just its rectangle when
    // the renderer kept the last frame, and asks it to keep this one for the next.
    std::optional<Rect> damage;
    if (s.shownValid && clear == s.shownClear && viewport.x == s.shownViewport.x && viewport.y == s.shownViewport.y &&
        viewport.width == s.shownViewport.width && viewport.height == s.shownViewport.height) {
        damage = Damage(list, s.versions, s.shown, s.shownVersions);
    }
    s.lastDrawnInPart = damage && renderer.BeginFramePart(viewport, clear, *damage);
    if (s.lastDrawnInPart) ++s.framesDrawnInPart;
    else renderer.BeginFrame(viewport, clear);
    if (damage) renderer.KeepFrame();
    if (s.cull) {
        s.sorted = list;
        s.sorted.Sort();
        s.culler.Cull(s.sorted.quads(), s.visible.quads());
        renderer.Submit(s.visible);
    } else {
        renderer.Submit(list);
    }
    renderer.EndFrame();
    std::swap(s.shown, s.frame);
    std::swap(s.shownVersions, s.versions);
    s.shownClear = clear;
    s.shownViewport = viewport;
    s.shownValid = true;
}

bool RenderPass::lastFrameUnchanged() { return State().lastSkipped; }

void RenderPass::SetCulling(bool on) {
    State().cull = on;
    Invalidate();
}

int RenderPass::lastCulled() { return State().cull ? State().culler.lastCulled() : 0; }

void RenderPass::Invalidate() {
    State().shownValid = false;
    State().lastSkipped = false;
}

std::uint64_t RenderPass::framesDrawn() { return State().framesDrawn; }
std::uint64_t RenderPass::framesDrawnInPart() { return State().framesDrawnInPart; }
bool RenderPass::lastFrameDrawnInPart() { return State().lastDrawnInPart; }
std::uint64_t RenderPass::framesSkipped() { return State().framesSkipped; }

void RenderPass::EnsureInstalled(Renderer& target) {
    PassState& s = State();
    if (!s.resetRegistered) {
        s.resetRegistered = true;
        // An engine restart drops every hook; the next frame puts this one back.
        Engine::AddResetHandler([] {
            State().hook = -1;
            Invalidate();
            Layouts().clear();
        });
    }
    if (s.hook >= 0 && s.target == &target) return;
    if (s.hook >= 0) Engine::RemovePhaseHook(s.hook);
    s.target = &target;
    Invalidate();
    s.hook = Engine::AddPhaseHook(Engine::Phase::Draw, [] {
        if (State().target) DrawFrame(*State().target);
    });
}

void RenderPass::Uninstall() {
    PassState& s = State();
    if (s.hook >= 0) {
        Log::Debug("Frames: " + std::to_string(s.framesDrawn) + " drawn (" + std::to_string(s.framesDrawnInPart) +
                   " in part), " + std::to_string(s.framesSkipped) + " unchanged");
    }
    if (s.hook >= 0) Engine::RemovePhaseHook(s.hook);
    s.hook = -1;
    s.target = nullptr;
    Invalidate();
}

}  // namespace engine
