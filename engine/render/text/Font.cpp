/*
 * Wraps stb_truetype to turn a font file's bytes into advances, kerning and 8-bit glyph bitmaps. A
 * face built by FromBytes owns its bytes and an Info whose scale converts font units to ems;
 * metric queries multiply by that scale and the requested size. A face without Info answers with
 * fixed metrics and no pictures. One process-wide GlyphSource, installed through
 * SetFallbackSource, serves characters that a face with outlines lacks.
 */
#include "engine/render/text/Font.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/text/Utf8.h"
#include "engine/resources/Resources.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace engine::text {

namespace {

constexpr const char* kShippedFont = "fonts/wqy-microhei.ttc";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::shared_ptr<const GlyphSource>& FallbackSource() {
    static std::shared_ptr<const GlyphSource> source;
    return source;
}

}  // namespace

void Font::SetFallbackSource(std::shared_ptr<const GlyphSource> source) { FallbackSource() = std::move(source); }

struct Font::Info {
    stbtt_fontinfo info{};
    float unitsPerEm = 1;  // scale factor: font units → em
};

// Defined here, where Info is complete, because the header only declares it and unique_ptr needs
// the full type to delete it.
Font::~Font() = default;

std::shared_ptr<const Font> Font::Fallback() {
    return std::shared_ptr<const Font>(new Font());
}

std::shared_ptr<const Font> Font::FromBytes(std::string bytes, int faceIndex) {
    if (bytes.size() < 12) return nullptr;
    auto font = std::shared_ptr<Font>(new Font());
    // stb_truetype keeps a pointer into the data instead of copying it, so the bytes move to their
    // final home first and the pointer is taken from there; _bytes must not change afterwards.
    font->_bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(font->_bytes.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, faceIndex);
    if (offset < 0) return nullptr;
    auto info = std::make_unique<Info>();
    if (!stbtt_InitFont(&info->info, data, offset)) return nullptr;
    // One em maps to `size` units, the way font sizes are given in the layouts.
    info->unitsPerEm = stbtt_ScaleForMappingEmToPixels(&info->info, 1.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info->info, &ascent, &descent, &gap);
    font->_ascent = ascent * info->unitsPerEm;
    font->_descent = descent * info->unitsPerEm;
    font->_lineGap = gap * info->unitsPerEm;
    font->_info = std::move(info);
    return font;
}

std::shared_ptr<const Font> Font::Default() {
    static std::once_flag once;
    static std::shared_ptr<const Font> font;
    // The first caller loads while concurrent callers wait. An absent or empty packed file leads
    // to the system copy, and bytes that don't parse lead to the fixed-metrics face.
    std::call_once(once, [] {
        std::string bytes;
        if (auto packed = Resources::Source().Read(kShippedFont)) bytes = std::move(*packed);
        if (bytes.empty()) bytes = ReadFile(kSystemFont);
        font = FromBytes(std::move(bytes));
        if (!font) {
            Log::Warning("Font not found, text is measured with fixed metrics and not drawn");
            font = Fallback();
        }
    });
    return font;
}

float Font::Advance(char32_t cp, float size) const {
    if (cp == U'\n' || cp == U'\r') return 0;
    if (!_info) return (IsCjk(cp) ? 1.0f : 0.5f) * size;
    // Rasterize tests the same condition, so a character's advance and picture come from the same
    // place. Control characters below 0x20 stay with the face.
    if (const auto& source = FallbackSource(); source && cp >= 0x20 && !HasGlyph(cp))
        return source->advancePerEm(cp) * size;
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&_info->info, static_cast<int>(cp), &advance, &lsb);
    // With 2048 units per em, an advance of 1024 at size 20 gives 1024 / 2048 * 20 = 10.
    return advance * _info->unitsPerEm * size;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    if (!_info) return 0;
    return stbtt_GetCodepointKernAdvance(&_info->info, static_cast<int>(left), static_cast<int>(right)) *
           _info->unitsPerEm * size;
}

bool Font::HasGlyph(char32_t cp) const {
    // Fixed metrics cover every character, so none counts as missing.
    if (!_info) return true;
    return stbtt_FindGlyphIndex(&_info->info, static_cast<int>(cp)) != 0;
}

GlyphImage Font::Rasterize(char32_t cp, float pixelSize) const {
    GlyphImage g;
    if (!_info || pixelSize <= 0) return g;
    if (const auto& source = FallbackSource(); source && cp >= 0x20 && !HasGlyph(cp))
        return source->rasterize(cp, pixelSize);
    const float scale = _info->unitsPerEm * pixelSize;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&_info->info, static_cast<int>(cp), scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return g;
    g.width = x1 - x0;
    g.height = y1 - y0;
    g.offsetX = x0;
    g.offsetY = -y0;  // stb counts y downwards from the baseline
    g.alpha.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    stbtt_MakeCodepointBitmap(&_info->info, g.alpha.data(), g.width, g.height, g.width, scale, scale,
                              static_cast<int>(cp));
    return g;
}

}  // namespace engine::text
