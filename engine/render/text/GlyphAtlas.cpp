/*
 * Rasterises glyphs on demand and packs them left to right in rows, called shelves, on one square
 * white texture. Get answers from the map of known glyphs; on a miss it asks the font for a
 * bitmap, finds room through Place, copies the coverage into alpha and records the UVs. When Place
 * fails, the page is doubled, or emptied once it is at its largest. Both raise the generation,
 * since UVs handed out earlier no longer match the page.
 */
#include "engine/render/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::text {

namespace {
constexpr int kPad = 1;  // empty texels around each glyph so bilinear sampling never bleeds

std::uint64_t Key(char32_t cp, int size) { return (static_cast<std::uint64_t>(size) << 32) | cp; }
}  // namespace

GlyphAtlas::GlyphAtlas(std::shared_ptr<const Font> font) : _font(std::move(font)) {
    if (!_font) _font = Font::Fallback();
    Reset(kStartSize);
}

void GlyphAtlas::Reset(int size) {
    _texture = std::make_shared<Bitmap>();
    _texture->width = size;
    _texture->height = size;
    _texture->rgba.assign(static_cast<std::size_t>(size) * size * 4, 0);
    for (std::size_t i = 0; i < _texture->rgba.size(); i += 4) {
        // Colour stays white even where alpha is 0, so filtering at a glyph's edge blends in no
        // dark colour.
        _texture->rgba[i] = _texture->rgba[i + 1] = _texture->rgba[i + 2] = 255;
    }
    _glyphs.clear();
    _shelfX = _shelfY = _shelfHeight = 0;
    ++_generation;
}

void GlyphAtlas::Grow() {
    // Doubling keeps every placed glyph where it is; only the UVs shrink.
    const int oldSize = _texture->width;
    const int newSize = oldSize * 2;
    auto bigger = std::make_shared<Bitmap>();
    bigger->width = bigger->height = newSize;
    bigger->rgba.assign(static_cast<std::size_t>(newSize) * newSize * 4, 0);
    for (std::size_t i = 0; i < bigger->rgba.size(); i += 4) {
        bigger->rgba[i] = bigger->rgba[i + 1] = bigger->rgba[i + 2] = 255;
    }
    for (int row = 0; row < oldSize; ++row) {
        std::memcpy(&bigger->rgba[static_cast<std::size_t>(row) * newSize * 4],
                    &_texture->rgba[static_cast<std::size_t>(row) * oldSize * 4], static_cast<std::size_t>(oldSize) * 4);
    }
    for (auto& [key, g] : _glyphs) {
        // A glyph at u = 0.5 on a 512 page sits at texel 256, which is u = 0.25 on a 1024 page.
        g.uv = {g.uv.x / 2, g.uv.y / 2, g.uv.width / 2, g.uv.height / 2};
    }
    _texture = std::move(bigger);
    ++_generation;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    const int size = _texture->width;
    if (w > size || h > size) return false;
    // A full shelf is closed and the next starts below its tallest glyph. The move stays even if
    // the call then fails, and the retry after Grow carries on from there.
    if (_shelfX + w > size) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + h > size) return false;
    x = _shelfX;
    y = _shelfY;
    _shelfX += w;
    _shelfHeight = std::max(_shelfHeight, h);
    return true;
}

AtlasGlyph GlyphAtlas::Get(char32_t cp, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    const std::uint64_t key = Key(cp, pixelSize);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;

    AtlasGlyph glyph;
    GlyphImage img = _font->Rasterize(cp, static_cast<float>(pixelSize));
    // Blanks skip the packing but are still stored below with empty left true, so they are not
    // rasterised again on the next call.
    if (img.width > 0 && img.height > 0) {
        const int w = img.width + 2 * kPad, h = img.height + 2 * kPad;
        int x = 0, y = 0;
        // One step may not be enough: after a reset to 512, a glyph wider than that needs the page
        // to grow again.
        while (!Place(w, h, x, y)) {
            if (_texture->width < kMaxSize) {
                // Growing keeps the shelves; the freed right half is used by the next shelves.
                Grow();
            } else {
                Reset(kStartSize);
            }
        }
        const int size = _texture->width;
        for (int row = 0; row < img.height; ++row) {
            for (int col = 0; col < img.width; ++col) {
                const std::size_t dst = (static_cast<std::size_t>(y + kPad + row) * size + (x + kPad + col)) * 4 + 3;
                _texture->rgba[dst] = img.alpha[static_cast<std::size_t>(row) * img.width + col];
            }
        }
        // Only this glyph's block changed: the renderer sends just the blocks added since it last
        // took the page, not the whole (up to 64 MB) texture.
        _texture->MarkDirty({x + kPad, y + kPad, img.width, img.height});
        const float s = static_cast<float>(size);
        glyph.uv = {(x + kPad) / s, (y + kPad) / s, img.width / s, img.height / s};
        // offsetY is the top row's height above the baseline, so subtracting the bitmap height
        // gives the bottom edge: 12 - 15 = -3 for a glyph that dips below.
        glyph.offset = {static_cast<float>(img.offsetX), static_cast<float>(img.offsetY - img.height)};
        glyph.pixelSize = {static_cast<float>(img.width), static_cast<float>(img.height)};
        glyph.empty = false;
    }
    return _glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine::text
