/*
 * Turns marked-up text into styled runs in two passes. Tokenize cuts the source into plain spans
 * and well-formed tags, then marks the tags that have a partner. ParseRichText walks those tokens
 * with a stack of styles: a matched opening tag pushes, a matched closing tag pops, and everything
 * else, unmatched tags included, is appended as text in the style on top. Tokens hold offsets into
 * the source instead of copies, so they are only meaningful alongside the same text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace engine {
namespace {

enum class TagKind { Bold, Italic, Color, Size };

// color and size are filled only for opening tags of those kinds, and kind means nothing on a
// plain span. matched stays false until the pairing pass finds a partner.
struct Token {
    std::size_t begin = 0, end = 0;  // span in the source
    bool isTag = false;
    bool closing = false;
    TagKind kind = TagKind::Bold;
    Color color;
    int size = 0;
    bool matched = false;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes outside ASCII can be where char is signed.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Strips one pair of equal quotes, so "red" in quotes reads as red while mismatched quotes stay.
// The size check stops a lone quote from matching itself.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Reads one tag starting at text[pos] == '<'. Nothing when it is not a tag we know.
std::optional<Token> ReadTag(std::string_view text, std::size_t pos) {
    const std::size_t close = text.find('>', pos + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(pos + 1, close - pos - 1);
    // A second '<' before the '>' means the first one was stray. In "a < b <b>" the first is
    // rejected here, and the scan later reaches the real tag on its own.
    if (body.find('<') != std::string_view::npos) return std::nullopt;
    Token t;
    t.begin = pos;
    t.end = close + 1;
    t.isTag = true;
    if (!body.empty() && body.front() == '/') {
        t.closing = true;
        body.remove_prefix(1);
    }
    std::string_view name = body, value;
    const std::size_t eq = body.find('=');
    if (eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = Unquote(body.substr(eq + 1));
    }
    const std::string lname = Lower(name);
    if (lname == "b") t.kind = TagKind::Bold;
    else if (lname == "i") t.kind = TagKind::Italic;
    else if (lname == "color") t.kind = TagKind::Color;
    else if (lname == "size") t.kind = TagKind::Size;
    else return std::nullopt;

    const bool wantsValue = !t.closing && (t.kind == TagKind::Color || t.kind == TagKind::Size);
    // An opening color or size tag must have a value and no other tag may, so "<color>", "<b=1>"
    // and "</size=4>" all stay as text.
    if (wantsValue != (eq != std::string_view::npos)) return std::nullopt;
    if (t.kind == TagKind::Color && !t.closing && !ParseMarkupColor(value, t.color)) return std::nullopt;
    if (t.kind == TagKind::Size && !t.closing) {
        // At most four digits keeps n no higher than 9999, so the sum cannot overflow. Signs and
        // units fail the digit test, and zero is refused below because a size of 0 stands for the
        // label's own font size.
        if (value.empty() || value.size() > 4) return std::nullopt;
        int n = 0;
        for (char c : value) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        if (n <= 0) return std::nullopt;
        t.size = n;
    }
    return t;
}

// Splits the text into plain spans and candidate tags, then pairs opening and closing tags like
// nested brackets. A closing tag pairs with the nearest open tag of its kind; open tags it skips
// over are left unpaired and show as text.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t plainStart = 0;
    // Emits the text waiting since the last tag. Two adjacent tags leave nothing between them, and
    // no empty token is made.
    auto flushPlain = [&](std::size_t upTo) {
        if (upTo <= plainStart) return;
        Token t;
        t.begin = plainStart;
        t.end = upTo;
        tokens.push_back(t);
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (auto tag = ReadTag(text, i)) {
                flushPlain(i);
                tokens.push_back(*tag);
                // Scanning resumes after the whole tag. A '<' that is not a tag advances by just
                // one character and remains part of the pending plain span.
                i = tag->end;
                plainStart = i;
                continue;
            }
        }
        ++i;
    }
    flushPlain(text.size());

    // Holds the token indices of opening tags not yet closed. In "<b><i>x</b></i>" the "</b>"
    // pairs with "<b>" and drops "<i>" from the list, so "</i>" finds no partner and both italic
    // tags show as text.
    std::vector<std::size_t> open;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        Token& t = tokens[k];
        if (!t.isTag) continue;
        if (!t.closing) {
            open.push_back(k);
            continue;
        }
        auto it = std::find_if(open.rbegin(), open.rend(),
                               [&](std::size_t o) { return tokens[o].kind == t.kind; });
        if (it == open.rend()) continue;
        // Converts the reverse iterator to an index: with three open tags and a match on the last,
        // the distance to rend is 3, giving 2.
        const std::size_t at = static_cast<std::size_t>(std::distance(it, open.rend())) - 1;
        tokens[open[at]].matched = true;
        t.matched = true;
        // Drops the match and everything opened after it. This keeps matched pairs properly
        // nested, which the style stack in ParseRichText relies on.
        open.resize(at);
    }
    return tokens;
}

bool SameStyle(const TextRun& r, const RichTextStyle& s) {
    return r.bold == s.bold && r.italic == s.italic && r.size == s.size && r.color.r == s.color.r &&
           r.color.g == s.color.g && r.color.b == s.color.b && r.color.a == s.color.a;
}

}  // namespace

// out is written only on success, so a failed parse leaves the caller's colour as it was.
bool ParseMarkupColor(std::string_view value, Color& out) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha starts at 1 and is replaced only by an eight-digit value. "#ff8000" gives 1,
        // 128/255 (about 0.502), 0 and alpha 1. The length check above also guarantees that each
        // digit has a second one to read.
        std::array<float, 4> c{0, 0, 0, 1};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return false;
            c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = Color{c[0], c[1], c[2], c[3]};
        return true;
    }
    struct Named {
        const char* name;
        const char* hex;
    };
    static constexpr Named kNames[] = {
        {"aqua", "#00ffff"},   {"black", "#000000"},     {"blue", "#0000ff"},   {"brown", "#a52a2a"},
        {"cyan", "#00ffff"},   {"darkblue", "#0000a0"},  {"fuchsia", "#ff00ff"}, {"green", "#008000"},
        {"grey", "#808080"},   {"gray", "#808080"},      {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
        {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},   {"olive", "#808000"},
        {"orange", "#ffa500"}, {"purple", "#800080"},    {"red", "#ff0000"},    {"silver", "#c0c0c0"},
        {"teal", "#008080"},   {"white", "#ffffff"},     {"yellow", "#ffff00"},
    };
    const std::string lname = Lower(value);
    // Table values all begin with '#', so this recursion goes one level deep.
    for (const Named& n : kNames)
        if (lname == n.name) return ParseMarkupColor(n.hex, out);
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, const RichTextStyle& base) {
    std::vector<TextRun> runs;
    const std::vector<Token> tokens = Tokenize(text);
    // The base style sits at the bottom and is never popped, so back() is valid throughout.
    std::vector<RichTextStyle> stack{base};
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        const RichTextStyle& s = stack.back();
        // Joining equal neighbours keeps runs distinct: in "a<b></b>c" the bold part is empty and
        // the style returns to the base, leaving a single run "ac".
        if (!runs.empty() && SameStyle(runs.back(), s)) {
            runs.back().text.append(piece);
            return;
        }
        runs.push_back(TextRun{std::string(piece), s.color, s.bold, s.italic, s.size});
    };
    for (const Token& t : tokens) {
        const std::string_view span = text.substr(t.begin, t.end - t.begin);
        if (!t.isTag || !t.matched) {
            append(span);
            continue;
        }
        if (t.closing) {
            // Pairing guarantees the matching open tag is on top of the style stack.
            if (stack.size() > 1) stack.pop_back();
            continue;
        }
        // Starting from a copy of the current style lets nested tags combine, so a size tag inside
        // a bold one yields text that is both.
        RichTextStyle s = stack.back();
        switch (t.kind) {
            case TagKind::Bold: s.bold = true; break;
            case TagKind::Italic: s.italic = true; break;
            case TagKind::Color: s.color = t.color; break;
            case TagKind::Size: s.size = t.size; break;
        }
        stack.push_back(s);
    }
    return runs;
}

// The base style is irrelevant here, since only the text of the runs is kept.
std::string StripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& r : ParseRichText(text, RichTextStyle{})) out += r.text;
    return out;
}

}  // namespace engine
