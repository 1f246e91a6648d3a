#pragma once
// Text layout without any drawing: measures, wraps and aligns styled runs inside a rectangle, so
// labels behave the same headless as in a window. English wraps at spaces (a word longer than
// the line is cut between letters), Chinese between any two characters, closing punctuation
// stays with the character before it, and "\n" always starts a new line.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/text/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine::text {

// Runs come from the label's rich-text parser (engine::TextRun); a run's size of 0 means the
// label's own size.
using engine::TextAnchor;
using engine::TextRun;

struct TextSettings {
    float fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;              // horizontal overflow: wrap, or let lines run past the edge
    bool truncate = false;         // vertical overflow: drop the lines that do not fit
    bool bestFit = false;          // shrink the size (down to minSize) until the text fits
    float minSize = 10;
    float maxSize = 40;
    Vec2 extent{160, 30};          // the rectangle's width and height
};

struct PlacedGlyph {
    char32_t codepoint = 0;
    Vec2 pen;            // on the baseline, from the rectangle's bottom-left corner, y up
    float size = 0;
    float advance = 0;
    int run = 0;         // index of the run it came from
    int line = 0;
};

struct TextLine {
    int firstGlyph = 0;
    int glyphCount = 0;  // visible glyphs of the line (trailing spaces included)
    float width = 0;     // without trailing spaces
    float height = 0;
    float baseline = 0;  // y of the baseline, from the rectangle's bottom
    float x = 0;         // left edge after alignment
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    float fontSize = 0;         // the size used (differs from the setting with best fit)
    float preferredWidth = 0;   // widest line
    float preferredHeight = 0;  // all lines, before truncation
    int lineCount() const { return static_cast<int>(lines.size()); }
    // The text of one line, for tests and logs.
    std::string LineText(int line) const;
};

TextLayoutResult LayoutText(const Font& font, const std::vector<TextRun>& runs, const TextSettings& settings);
// Plain text in one style.
TextLayoutResult LayoutText(const Font& font, const std::string& text, const TextSettings& settings);

// Extra advance of fake bold: the glyph is drawn twice, this far apart.
float BoldOffset(float size);

}  // namespace engine::text
