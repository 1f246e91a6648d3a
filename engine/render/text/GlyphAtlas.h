#pragma once
// Glyph pictures packed into one texture, rasterised the first time each character is drawn at a
// size. The texture is white with the coverage in alpha, so the draw colour tints it. When the
// page is full it grows (up to kMaxSize); past that it is cleared and refilled, which only costs
// rasterising again.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/Font.h"

namespace engine::text {

struct AtlasGlyph {
    Rect uv;            // 0..1, y from the top of the texture
    Vec2 offset;        // bitmap's bottom-left corner from the pen, in pixels at the glyph's size
    Vec2 pixelSize;     // bitmap size in pixels
    bool empty = true;  // blanks have no picture
};

class GlyphAtlas {
public:
    static constexpr int kStartSize = 512;
    static constexpr int kMaxSize = 4096;

    explicit GlyphAtlas(std::shared_ptr<const Font> font);

    // The glyph of `cp` at a whole pixel size (sizes are rounded, at least 1).
    AtlasGlyph Get(char32_t cp, int pixelSize);
    const std::shared_ptr<Bitmap>& texture() const { return _texture; }
    // Bumped whenever the texture is cleared: glyph UVs taken before that are stale.
    std::uint64_t generation() const { return _generation; }
    std::size_t glyphCount() const { return _glyphs.size(); }
    const Font& font() const { return *_font; }

private:
    bool Place(int w, int h, int& x, int& y);
    void Reset(int size);
    void Grow();

    std::shared_ptr<const Font> _font;
    std::shared_ptr<Bitmap> _texture;
    std::unordered_map<std::uint64_t, AtlasGlyph> _glyphs;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    std::uint64_t _generation = 0;
};

}  // namespace engine::text
