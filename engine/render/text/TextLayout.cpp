/*
 * Turns styled runs into placed glyphs: runs are decoded into a flat list of measured characters,
 * BreakLines cuts that list into index ranges, and LayoutAtSize places each line from a pen at
 * zero before truncating and aligning. Vertical positions wait until after truncation because the
 * total height of the remaining lines decides where the first baseline goes. With best fit,
 * LayoutText repeats the whole pass at falling sizes, since a new size changes the advances and so
 * the line breaks.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text/Utf8.h"

namespace engine::text {

namespace {

struct Char {
    char32_t cp;
    int run;
    float size;
    float advance;
};

bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }

// A new line may begin at `cur` after `prev`.
bool CanBreakBetween(char32_t prev, char32_t cur) {
    // Wrapping never puts a space at the start of a line; it stays at the end of the one before.
    if (IsSpace(cur) || IsNoBreakBefore(cur)) return false;
    return IsSpace(prev) || IsCjk(cur) || IsCjk(prev) || prev == U'-';
}

bool IsDigit(char32_t cp) { return (cp >= U'0' && cp <= U'9') || (cp >= 0xFF10 && cp <= 0xFF19); }

// A new line may begin at chars[i]. A number keeps its Chinese unit with it ("10 秒", "3个"),
// with or without a space between them.
template <class Chars>
bool CanBreakAt(const Chars& chars, int i) {
    // Reads chars[i - 1], so i must be at least 1. Only one space is looked past to find the
    // digit.
    const char32_t cur = chars[i].cp, prev = chars[i - 1].cp;
    if (IsCjk(cur)) {
        if (IsDigit(prev)) return false;
        if (IsSpace(prev) && i >= 2 && IsDigit(chars[i - 2].cp)) return false;
    }
    return CanBreakBetween(prev, cur);
}

struct RawLine {
    int begin;  // index into chars
    int end;    // one past the last char (the '\n' excluded)
};

std::vector<RawLine> BreakLines(const std::vector<Char>& chars, bool wrap, float maxWidth) {
    std::vector<RawLine> lines;
    int start = 0;
    float width = 0;          // advance of [start, i)
    int lastBreak = -1;       // a line may start here
    const float limit = maxWidth + 1e-3f;
    const int n = static_cast<int>(chars.size());
    for (int i = 0; i < n; ++i) {
        const Char& c = chars[i];
        if (c.cp == U'\n') {
            lines.push_back({start, i});
            start = i + 1;
            width = 0;
            lastBreak = -1;
            continue;
        }
        if (i > start && CanBreakAt(chars, i)) lastBreak = i;
        // With advances of 10 and a maxWidth of 45, "aa bbb" overflows at the second b (40 + 10):
        // the line is cut at index 3, where the first b stands, and width restarts at 10 for that
        // b. Requiring i > start gives a wrapped line at least one character, so even a very
        // narrow rectangle makes progress.
        if (wrap && !IsSpace(c.cp) && i > start && width + c.advance > limit) {
            // Spaces at the end of a line hang past the edge; otherwise go back to the last
            // place a line may start, or cut a word that is wider than the whole line.
            const int cut = lastBreak > start ? lastBreak : i;
            lines.push_back({start, cut});
            start = cut;
            lastBreak = -1;
            width = 0;
            for (int k = start; k < i; ++k) width += chars[k].advance;
            if (i > start && CanBreakAt(chars, i)) lastBreak = i;
        }
        width += c.advance;
    }
    // Runs for empty text too, giving one empty line, and a final '\n' leaves an empty last line:
    // "a\n" yields {0, 1} and {2, 2}.
    lines.push_back({start, n});
    return lines;
}

TextLayoutResult LayoutAtSize(const Font& font, const std::vector<TextRun>& runs, const TextSettings& s,
                              float size) {
    std::vector<Char> chars;
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const TextRun& run = runs[r];
        // A run's own size scales in step with best fit: a 28 run in a 14 label laid out at 10
        // becomes 20. The lower bound avoids dividing by zero.
        const float runSize = run.size > 0 ? static_cast<float>(run.size) * (size / std::max(1e-3f, s.fontSize)) : size;
        for (char32_t cp : DecodeUtf8(run.text)) {
            if (cp == U'\r') continue;
            float adv = font.Advance(cp, runSize);
            if (run.bold && !IsSpace(cp) && cp != U'\n') adv += BoldOffset(runSize);
            chars.push_back({cp, r, runSize, adv});
        }
    }

    TextLayoutResult out;
    out.fontSize = size;
    const std::vector<RawLine> raw = BreakLines(chars, s.wrap, s.extent.x);
    for (const RawLine& rl : raw) {
        TextLine line;
        line.firstGlyph = static_cast<int>(out.glyphs.size());
        float maxSize = 0;
        float pen = 0;
        // Stays at the line's start when the line holds only spaces, so the width below is never
        // set and remains 0.
        int lastVisibleEnd = rl.begin;
        for (int i = rl.begin; i < rl.end; ++i) {
            if (!IsSpace(chars[i].cp)) lastVisibleEnd = i + 1;
        }
        for (int i = rl.begin; i < rl.end; ++i) {
            const Char& c = chars[i];
            maxSize = std::max(maxSize, c.size);
            PlacedGlyph g;
            g.codepoint = c.cp;
            g.pen = {pen, 0};
            g.size = c.size;
            g.advance = c.advance;
            g.run = c.run;
            g.line = static_cast<int>(out.lines.size());
            out.glyphs.push_back(g);
            pen += c.advance;
            if (i + 1 == lastVisibleEnd) line.width = pen;
        }
        if (maxSize <= 0) maxSize = size;
        line.glyphCount = static_cast<int>(out.glyphs.size()) - line.firstGlyph;
        line.height = font.LineHeight(maxSize) * s.lineSpacing;
        line.baseline = font.Ascent(maxSize);  // from the line's top for now
        out.preferredWidth = std::max(out.preferredWidth, line.width);
        out.preferredHeight += line.height;
        out.lines.push_back(line);
    }

    // The preferred sizes are already summed, so dropping lines here doesn't change them and Fits
    // still sees the full height. A first line taller than the rectangle leaves nothing.
    if (s.truncate) {
        float used = 0;
        std::size_t keep = 0;
        while (keep < out.lines.size() && used + out.lines[keep].height <= s.extent.y + 1e-3f) {
            used += out.lines[keep].height;
            ++keep;
        }
        if (keep < out.lines.size()) {
            const int glyphEnd = keep == 0 ? 0 : out.lines[keep - 1].firstGlyph + out.lines[keep - 1].glyphCount;
            out.glyphs.resize(static_cast<std::size_t>(glyphEnd));
            out.lines.resize(keep);
        }
    }

    float total = 0;
    for (const TextLine& l : out.lines) total += l.height;
    const int anchor = static_cast<int>(s.alignment);
    const int row = anchor / 3;     // 0 upper, 1 middle, 2 lower
    const int column = anchor % 3;  // 0 left, 1 centre, 2 right
    // For a rectangle height of 100 and a total of 40 the block's top is at 100, 70 or 40. Text
    // taller than the rectangle spills evenly on both sides when centred, and upwards when lower.
    float top = s.extent.y;
    if (row == 1) top = s.extent.y - (s.extent.y - total) / 2;
    if (row == 2) top = total;
    float y = top;
    for (TextLine& l : out.lines) {
        // The baseline field still holds the ascent here. From y = 100, an ascent of 16 and a
        // height of 20 give a baseline of 84, and the next line starts at 80.
        const float ascent = l.baseline;
        l.baseline = y - ascent;
        y -= l.height;
        if (column == 1) l.x = (s.extent.x - l.width) / 2;
        if (column == 2) l.x = s.extent.x - l.width;
        for (int k = 0; k < l.glyphCount; ++k) {
            PlacedGlyph& g = out.glyphs[static_cast<std::size_t>(l.firstGlyph + k)];
            g.pen = {g.pen.x + l.x, l.baseline};
        }
    }
    return out;
}

bool Fits(const TextLayoutResult& r, const TextSettings& s) {
    if (r.preferredHeight > s.extent.y + 1e-3f) return false;
    // Wrapped text is judged by height alone, as excess width there turns into more lines.
    return s.wrap || r.preferredWidth <= s.extent.x + 1e-3f;
}

}  // namespace

float BoldOffset(float size) { return std::max(1.0f, size / 24.0f); }

std::string TextLayoutResult::LineText(int line) const {
    std::string s;
    if (line < 0 || line >= lineCount()) return s;
    const TextLine& l = lines[static_cast<std::size_t>(line)];
    for (int k = 0; k < l.glyphCount; ++k) AppendUtf8(s, glyphs[static_cast<std::size_t>(l.firstGlyph + k)].codepoint);
    return s;
}

TextLayoutResult LayoutText(const Font& font, const std::vector<TextRun>& runs, const TextSettings& s) {
    if (!s.bestFit) return LayoutAtSize(font, runs, s, s.fontSize);
    // The largest whole size that fits, as the label's best-fit option does.
    const int hi = static_cast<int>(std::floor(std::max(s.minSize, s.maxSize)));
    const int lo = static_cast<int>(std::ceil(std::max(1.0f, s.minSize)));
    // For sizes 10 to 40 this tries 40 down to 11; the smallest is returned below without a check,
    // so its text may still overflow.
    for (int size = hi; size > lo; --size) {
        TextLayoutResult r = LayoutAtSize(font, runs, s, static_cast<float>(size));
        if (Fits(r, s)) return r;
    }
    return LayoutAtSize(font, runs, s, static_cast<float>(lo));
}

TextLayoutResult LayoutText(const Font& font, const std::string& text, const TextSettings& settings) {
    TextRun run;
    run.text = text;
    return LayoutText(font, std::vector<TextRun>{run}, settings);
}

}  // namespace engine::text
