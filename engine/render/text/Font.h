#pragma once
// A font face the text layout measures with and the glyph atlas rasterises from. The game ships
// one face that covers both English and Chinese. When the font file cannot be read the face
// falls back to fixed metrics (half an em for Latin, a full em for CJK) so layout, and every test
// of it, still behaves; only the pixels are missing then.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// An 8-bit coverage bitmap of one glyph, with its offset from the pen position on the baseline
// (x to the right, y up to the bitmap's top row).
struct GlyphImage {
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    std::vector<std::uint8_t> alpha;
};

// Where characters the shipped face lacks come from (the browser's own fonts, for names the
// player types): the advance per em and the picture at a pixel size, as a face gives them.
struct GlyphSource {
    std::function<float(char32_t cp)> advancePerEm;
    std::function<GlyphImage(char32_t cp, float pixelSize)> rasterize;
};

class Font {
public:
    // The source every face with outlines takes characters it lacks from; null: none (they
    // are drawn as the face's missing-character box).
    static void SetFallbackSource(std::shared_ptr<const GlyphSource> source);

    // The shipped face ("fonts/wqy-microhei.ttc" in the packed assets, else the system copy). Loaded
    // once; never null.
    static std::shared_ptr<const Font> Default();
    // A face from TrueType or TrueType-collection bytes; null when they are not a font.
    static std::shared_ptr<const Font> FromBytes(std::string bytes, int faceIndex = 0);
    // A face with fixed metrics and no glyph pictures.
    static std::shared_ptr<const Font> Fallback();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool hasOutlines() const { return _info != nullptr; }
    // Horizontal advance of a character at a font size (canvas units per em).
    float Advance(char32_t cp, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    float Ascent(float size) const { return _ascent * size; }
    float Descent(float size) const { return _descent * size; }  // negative: below the baseline
    float LineHeight(float size) const { return (_ascent - _descent + _lineGap) * size; }
    bool HasGlyph(char32_t cp) const;
    // Rasterises a character at a pixel size; empty for blanks and for the fallback face.
    GlyphImage Rasterize(char32_t cp, float pixelSize) const;

private:
    Font() = default;
    struct Info;

    std::string _bytes;
    std::unique_ptr<Info> _info;
    // Metrics per em.
    float _ascent = 0.8f;
    float _descent = -0.2f;
    float _lineGap = 0.0f;
};

}  // namespace engine::text
