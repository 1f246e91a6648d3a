#include "engine/render/Occlusion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Box {
    float x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool contains(const Box& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
};

// The part of the canvas a quad can touch: its bounding box inside the canvas and its clip.
Box VisibleBox(const DrawQuad& q) {
    Box b{q.pos[0].x, q.pos[0].y, q.pos[0].x, q.pos[0].y};
    for (const Vec2& p : q.pos) {
        b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
    }
    b.x0 = std::max(b.x0, 0.0f), b.y0 = std::max(b.y0, 0.0f);
    b.x1 = std::min(b.x1, static_cast<float>(kCanvasWidth)), b.y1 = std::min(b.y1, static_cast<float>(kCanvasHeight));
    if (q.clipped) {
        b.x0 = std::max(b.x0, q.clip.x), b.y0 = std::max(b.y0, q.clip.y);
        b.x1 = std::min(b.x1, q.clip.x + q.clip.width), b.y1 = std::min(b.y1, q.clip.y + q.clip.height);
    }
    return b;
}

// Corners as DrawList::AddRect lays them out: bottom-left, bottom-right, top-right, top-left,
// with the picture's region unrotated.
bool IsAxisAligned(const DrawQuad& q) {
    return q.pos[0].y == q.pos[1].y && q.pos[2].y == q.pos[3].y && q.pos[0].x == q.pos[3].x && q.pos[1].x == q.pos[2].x &&
           q.uv[0].y == q.uv[1].y && q.uv[2].y == q.uv[3].y && q.uv[0].x == q.uv[3].x && q.uv[1].x == q.uv[2].x &&
           q.pos[1].x > q.pos[0].x && q.pos[2].y > q.pos[1].y;
}

// The parts of an axis-aligned quad outside a box: up to four bands, each with its picture
// region cut to match, so what stays visible draws exactly as before.
void Subtract(const DrawQuad& q, const Box& o, std::vector<DrawQuad>& out) {
    const float x0 = q.pos[0].x, x1 = q.pos[1].x, y0 = q.pos[0].y, y1 = q.pos[2].y;
    const float ix0 = std::max(x0, o.x0), ix1 = std::min(x1, o.x1), iy0 = std::max(y0, o.y0), iy1 = std::min(y1, o.y1);
    if (ix1 <= ix0 || iy1 <= iy0) {
        out.push_back(q);
        return;
    }
    auto piece = [&](float px0, float py0, float px1, float py1) {
        if (px1 <= px0 || py1 <= py0) return;
        DrawQuad p = q;
        auto u = [&](float x) { return q.uv[0].x + (x - x0) / (x1 - x0) * (q.uv[1].x - q.uv[0].x); };
        auto v = [&](float y) { return q.uv[0].y + (y - y0) / (y1 - y0) * (q.uv[3].y - q.uv[0].y); };
        p.pos[0] = {px0, py0};
        p.pos[1] = {px1, py0};
        p.pos[2] = {px1, py1};
        p.pos[3] = {px0, py1};
        p.uv[0] = {u(px0), v(py0)};
        p.uv[1] = {u(px1), v(py0)};
        p.uv[2] = {u(px1), v(py1)};
        p.uv[3] = {u(px0), v(py1)};
        out.push_back(std::move(p));
    };
    piece(x0, y0, x1, iy0);    // below
    piece(x0, iy1, x1, y1);    // above
    piece(x0, iy0, ix0, iy1);  // left
    piece(ix1, iy0, x1, iy1);  // right
}

constexpr float kCanvasArea = static_cast<float>(kCanvasWidth) * kCanvasHeight;
constexpr std::size_t kMaxOccluders = 32;
// Quads smaller than this are left as they are: their pixels cost little, and the glyphs that
// make up most of them would only fill the answers' cache.
constexpr float kSimplifyArea = kCanvasArea * 0.002f;

// The texels a quad's bilinear filter can read: its picture region and one texel around it,
// inside the picture (the texture clamps at its edges).
PixelRect SampledTexels(const DrawQuad& q, const Bitmap& b) {
    float u0 = q.uv[0].x, u1 = u0, v0 = q.uv[0].y, v1 = v0;
    for (const Vec2& uv : q.uv) {
        u0 = std::min(u0, uv.x), u1 = std::max(u1, uv.x);
        v0 = std::min(v0, uv.y), v1 = std::max(v1, uv.y);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(u0 * b.width)) - 1);
    const int x1 = std::min(b.width, static_cast<int>(std::ceil(u1 * b.width)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(v0 * b.height)) - 1);
    const int y1 = std::min(b.height, static_cast<int>(std::ceil(v1 * b.height)) + 1);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Inside(const PixelRect& in, const PixelRect& block) {
    return in.x >= block.x && in.y >= block.y && in.x + in.width <= block.x + block.width &&
           in.y + in.height <= block.y + block.height;
}

}  // namespace

std::size_t OcclusionCuller::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.bitmap) ^ (std::hash<std::uint64_t>()(k.version) << 1);
    for (int v : {k.x0, k.y0, k.x1, k.y1}) h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

bool OcclusionCuller::OpaqueRegion(const std::shared_ptr<const Bitmap>& bitmap, int x0, int y0, int x1, int y1) {
    const Key key{bitmap.get(), bitmap->version, x0, y0, x1, y1};
    auto it = _opaque.find(key);
    if (it != _opaque.end() && it->second.bitmap.lock() == bitmap) return it->second.opaque;
    bool opaque = x1 > x0 && y1 > y0;
    if (bitmap->HasPixels()) {
        for (int y = y0; opaque && y < y1; ++y) {
            const std::uint8_t* row = bitmap->rgba.data() + (static_cast<std::size_t>(y) * bitmap->width + x0) * 4;
            for (int x = x0; x < x1; ++x, row += 4)
                if (row[3] != 255) {
                    opaque = false;
                    break;
                }
        }
    } else {  // the pixels are on the GPU only: their opaque texels were noted
        for (int y = y0; opaque && y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!bitmap->opaque[static_cast<std::size_t>(y) * bitmap->width + x]) {
                    opaque = false;
                    break;
                }
    }
    // Pictures change (the glyph atlas grows): answers for old versions go now and then.
    if (_opaque.size() > 4096) _opaque.clear();
    _opaque[key] = Answer{bitmap, opaque};
    return opaque;
}

void OcclusionCuller::MarkOpaque(DrawQuad& q) {
    if (q.color.a < 1.0f) return;
    if (!q.texture) {
        q.opaque = true;
        return;
    }
    const Bitmap& b = *q.texture;
    if (b.width <= 0 || b.height <= 0) return;
    if (!b.HasPixels() && b.opaque.size() != static_cast<std::size_t>(b.width) * b.height) return;
    const PixelRect t = SampledTexels(q, b);
    q.opaque = OpaqueRegion(q.texture, t.x, t.y, t.x + t.width, t.y + t.height);
}

void OcclusionCuller::Simplify(const DrawQuad& q, std::vector<DrawQuad>& out) {
    const Box box = VisibleBox(q);
    if ((box.x1 - box.x0) * (box.y1 - box.y0) < kSimplifyArea) {
        out.push_back(q);
        return;
    }
    if (q.texture && !q.texture->plain.empty()) {
        const Bitmap& b = *q.texture;
        const PixelRect texels = SampledTexels(q, b);
        for (const PixelRect& block : b.plain)
            if (Inside(texels, block)) {
                DrawQuad plain = q;
                plain.texture = nullptr;  // white texels: the colour alone is what they draw
                MarkOpaque(plain);
                out.push_back(std::move(plain));
                return;
            }
        // An upright quad over part of a white block (a hill's or a panel's middle): the part
        // whose filter reads only the block's texels goes plain, the bands around it keep the
        // picture, cut to match.
        if (IsAxisAligned(q)) {
            const float x0 = q.pos[0].x, x1 = q.pos[1].x, y0 = q.pos[0].y, y1 = q.pos[2].y;
            const float tu0 = q.uv[0].x * b.width, tu1 = q.uv[1].x * b.width;
            const float tv0 = q.uv[0].y * b.height, tv1 = q.uv[3].y * b.height;
            for (const PixelRect& block : b.plain) {
                if (tu0 == tu1 || tv0 == tv1) break;
                // Texel coordinates whose two filter taps both lie in the block, a texel to spare.
                const float bu0 = static_cast<float>(block.x) + 1.5f, bu1 = static_cast<float>(block.x + block.width) - 1.5f;
                const float bv0 = static_cast<float>(block.y) + 1.5f, bv1 = static_cast<float>(block.y + block.height) - 1.5f;
                if (bu1 <= bu0 || bv1 <= bv0) continue;
                // Back to the canvas: u runs linearly from tu0 at x0 to tu1 at x1 (either way round).
                const float ax = x0 + (bu0 - tu0) / (tu1 - tu0) * (x1 - x0), bx = x0 + (bu1 - tu0) / (tu1 - tu0) * (x1 - x0);
                const float ay = y0 + (bv0 - tv0) / (tv1 - tv0) * (y1 - y0), by = y0 + (bv1 - tv0) / (tv1 - tv0) * (y1 - y0);
                Box inner{std::max(std::min(ax, bx), x0), std::max(std::min(ay, by), y0), std::min(std::max(ax, bx), x1),
                          std::min(std::max(ay, by), y1)};
                // Whole canvas units, so the pieces meet on the same edges.
                inner.x0 = std::ceil(inner.x0), inner.y0 = std::ceil(inner.y0);
                inner.x1 = std::floor(inner.x1), inner.y1 = std::floor(inner.y1);
                if (inner.empty() || (inner.x1 - inner.x0) * (inner.y1 - inner.y0) < 0.25f * (x1 - x0) * (y1 - y0)) continue;
                const std::size_t first = out.size();
                Subtract(q, inner, out);
                for (std::size_t i = first; i < out.size(); ++i) MarkOpaque(out[i]);
                DrawQuad plain = q;
                plain.texture = nullptr;
                plain.pos[0] = {inner.x0, inner.y0};
                plain.pos[1] = {inner.x1, inner.y0};
                plain.pos[2] = {inner.x1, inner.y1};
                plain.pos[3] = {inner.x0, inner.y1};
                MarkOpaque(plain);
                out.push_back(std::move(plain));
                return;
            }
        }
    }
    out.push_back(q);
    MarkOpaque(out.back());
}

void OcclusionCuller::Cull(const std::vector<DrawQuad>& in, std::vector<DrawQuad>& out) {
    // Walks from the top of the frame down, collecting the opaque rectangles met so far; the
    // visible quads (or their visible parts) gather in reverse and are turned round at the end.
    out.clear();
    out.reserve(in.size());
    _lastCulled = 0;
    std::vector<Box> occluders;
    std::vector<DrawQuad> pieces, next;
    for (std::size_t i = in.size(); i-- > 0;) {
        const DrawQuad& q = in[i];
        const Box box = VisibleBox(q);
        if (box.empty() || std::any_of(occluders.begin(), occluders.end(), [&](const Box& o) { return o.contains(box); })) {
            ++_lastCulled;
            continue;
        }
        // A large quad partly under opaque rectangles (a background under a panel) keeps only
        // the bands around them.
        const float area = (box.x1 - box.x0) * (box.y1 - box.y0);
        bool trimmed = false;
        if (area >= kCanvasArea * 0.05f && IsAxisAligned(q)) {
            pieces.assign(1, q);
            for (const Box& o : occluders) {
                const float w = std::min(box.x1, o.x1) - std::max(box.x0, o.x0), h = std::min(box.y1, o.y1) - std::max(box.y0, o.y0);
                if (w <= 0 || h <= 0 || w * h < area * 0.2f || pieces.size() > 12) continue;
                next.clear();
                for (const DrawQuad& p : pieces) Subtract(p, o, next);
                pieces.swap(next);
                trimmed = true;
            }
            if (trimmed) ++_lastCulled;
            if (trimmed)
                for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) out.push_back(std::move(*it));
        }
        if (!trimmed) out.push_back(q);
        if (occluders.size() >= kMaxOccluders || q.color.a < 1.0f || !IsAxisAligned(q)) continue;
        if ((box.x1 - box.x0) * (box.y1 - box.y0) < kCanvasArea * 0.02f) continue;
        // How far inside its edges a quad is sure to be opaque: a texel of its picture (the
        // filter blends the neighbour in there) and a canvas unit for rounding. Edges at or
        // past the canvas border need no margin: nothing shows beyond it.
        float mx = 1, my = 1;
        if (q.texture) {
            const Bitmap& b = *q.texture;
            if (!b.HasPixels() && b.opaque.size() != static_cast<std::size_t>(b.width) * b.height) continue;
            const float u0 = std::min(q.uv[0].x, q.uv[1].x) * b.width, u1 = std::max(q.uv[0].x, q.uv[1].x) * b.width;
            const float v0 = std::min(q.uv[0].y, q.uv[2].y) * b.height, v1 = std::max(q.uv[0].y, q.uv[2].y) * b.height;
            const int x0 = std::max(0, static_cast<int>(std::floor(u0))), x1 = std::min(b.width, static_cast<int>(std::ceil(u1)));
            const int y0 = std::max(0, static_cast<int>(std::floor(v0))), y1 = std::min(b.height, static_cast<int>(std::ceil(v1)));
            if (!OpaqueRegion(q.texture, x0, y0, x1, y1)) continue;
            mx += (q.pos[1].x - q.pos[0].x) / std::max(1.0f, u1 - u0);
            my += (q.pos[2].y - q.pos[1].y) / std::max(1.0f, v1 - v0);
        }
        Box inner = box;
        if (inner.x0 > 0) inner.x0 += mx;
        if (inner.y0 > 0) inner.y0 += my;
        if (inner.x1 < kCanvasWidth) inner.x1 -= mx;
        if (inner.y1 < kCanvasHeight) inner.y1 -= my;
        if (!inner.empty()) occluders.push_back(inner);
    }
    std::reverse(out.begin(), out.end());
    _simplified.clear();
    for (const DrawQuad& q : out) Simplify(q, _simplified);
    out.swap(_simplified);
}

}  // namespace engine
