#pragma once
// Pictures. A Bitmap holds RGBA pixels on the CPU; a Sprite is a region of a bitmap with the
// extra data a picture element needs (pivot, nine-slice borders, pixels per world unit). The
// renderer uploads each bitmap once, keyed by its identity, so sprites are cheap to share. With no
// window (headless runs) the pixels are still there, so pictures can be checked by tests.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A block of whole pixels, origin top-left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // The smallest block holding both; an empty block adds nothing.
    constexpr PixelRect Union(const PixelRect& o) const {
        if (o.empty()) return *this;
        if (empty()) return o;
        const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        const int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool operator==(const PixelRect&) const = default;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, rows from the top
    std::uint64_t version = 0;       // bumped when the pixels change after upload

    // Writers that change a known block (the glyph atlas adding a glyph) call this in place of
    // bumping `version`, so the renderer can send just that block instead of the whole picture.
    void MarkDirty(const PixelRect& r) {
        const PixelRect clipped = Clip(r);
        // A bump nobody marked since the last one means the block no longer covers every change.
        if (_dirty.empty() || version != _dirtyTo) {
            _dirty = clipped;
            _dirtyFrom = version;
        } else {
            _dirty = _dirty.Union(clipped);
        }
        ++version;
        _dirtyTo = version;
    }
    // The block that holds every change from version `held` to now, or nothing when that is not
    // known (another version, unmarked changes): then the whole picture must go.
    std::optional<PixelRect> ChangedSince(std::uint64_t held) const {
        if (held != _dirtyFrom || version != _dirtyTo || _dirty.empty()) return std::nullopt;
        return _dirty;
    }
    // The uploader holds the current pixels: later marks start from here. Bookkeeping only, so
    // it works through the const pictures that sprites share.
    void ClearDirty() const {
        _dirty = {};
        _dirtyFrom = _dirtyTo = version;
    }

    // A picture whose pixels can be had again (the packed file they came from) sets `reload`:
    // the window's renderer then drops its pixels from memory once they are on the GPU and reads
    // them back only to upload again (another window, another renderer). While they are dropped
    // `opaque` keeps, texel by texel, which are fully opaque, for the renderer's occlusion check.
    std::function<bool(std::vector<std::uint8_t>& rgba)> reload;
    bool HasPixels() const { return width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4; }
    // Like ClearDirty, bookkeeping through a shared const picture: the pixels are the same
    // whether in memory or not (every Bitmap is made mutable; none is defined const).
    void DropPixels() const {
        if (!reload || !HasPixels()) return;
        auto& self = const_cast<Bitmap&>(*this);
        self.opaque.assign(static_cast<std::size_t>(width) * height, false);
        for (std::size_t i = 0; i < self.opaque.size(); ++i) self.opaque[i] = rgba[i * 4 + 3] == 255;
        std::vector<std::uint8_t>().swap(self.rgba);
    }
    bool RestorePixels() const {
        if (HasPixels()) return true;
        if (!reload || width <= 0 || height <= 0) return false;
        auto& self = const_cast<Bitmap&>(*this);
        self.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
        if (!reload(self.rgba)) {
            self.rgba.clear();
            return false;
        }
        std::vector<bool>().swap(self.opaque);
        return true;
    }
    std::vector<bool> opaque;
    // Blocks every texel of which is opaque white (an atlas's colour swatches), noted by whoever
    // paints the bitmap and kept true by it. A quad that samples only inside one looks the same
    // drawn as its colour alone, so the renderer draws it without the picture.
    std::vector<PixelRect> plain;

private:
    PixelRect Clip(const PixelRect& r) const {
        const int x0 = std::clamp(r.x, 0, width), y0 = std::clamp(r.y, 0, height);
        const int x1 = std::clamp(r.x + r.width, 0, width), y1 = std::clamp(r.y + r.height, 0, height);
        return {x0, y0, x1 - x0, y1 - y0};
    }

    mutable PixelRect _dirty;
    mutable std::uint64_t _dirtyFrom = 0, _dirtyTo = 0;
};

struct Sprite {
    std::string name;
    std::shared_ptr<const Bitmap> bitmap;
    Rect rect;                      // region in the bitmap, pixels, origin top-left
    Vec2 pivot{0.5f, 0.5f};         // normalised
    Vec4 border;                    // nine-slice borders in pixels: left, bottom, right, top
    float pixelsPerUnit = 100.0f;

    Vec2 size() const { return {rect.width, rect.height}; }
    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
