#pragma once
// Leaves out of a frame the quads that a later opaque rectangle hides entirely: a software
// rasteriser pays for every pixel of every quad, and the screens stack full-screen backgrounds,
// table cloths and panels over each other. A rectangle hides what is under it when it is axis-
// aligned, fully opaque in its colour and in every texel of its picture region (checked once per
// picture version and region, then remembered), and what it hides lies inside it away from its
// edges (the texels just outside a region may blend into its border).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class OcclusionCuller {
public:
    // `in` is in draw order (sorted by key); `out` receives the visible quads in the same order.
    // On the way the large ones that need no blending are marked `opaque`, and a quad that
    // samples only inside one of its picture's plain white blocks loses its picture (it looks the
    // same drawn as its colour alone, and costs no texture reads).
    void Cull(const std::vector<DrawQuad>& in, std::vector<DrawQuad>& out);
    // Quads the last Cull left out or cut down to their visible parts.
    int lastCulled() const { return _lastCulled; }

private:
    // `q` into `out`, marked opaque, without its picture, or cut into a plain middle and
    // pictured bands, as its picture allows (see Cull).
    void Simplify(const DrawQuad& q, std::vector<DrawQuad>& out);
    void MarkOpaque(DrawQuad& q);
    std::vector<DrawQuad> _simplified;
    bool OpaqueRegion(const std::shared_ptr<const Bitmap>& bitmap, int x0, int y0, int x1, int y1);

    struct Key {
        const Bitmap* bitmap;
        std::uint64_t version;
        int x0, y0, x1, y1;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Answer {
        std::weak_ptr<const Bitmap> bitmap;  // a new picture at a freed one's address is asked again
        bool opaque = false;
    };
    std::unordered_map<Key, Answer, KeyHash> _opaque;
    int _lastCulled = 0;
};

}  // namespace engine
