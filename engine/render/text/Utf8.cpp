/*
 * Converts between UTF-8 bytes and code points and classifies characters for layout. DecodeUtf8
 * turns bytes that form no valid sequence into U+FFFD instead of failing, and AppendUtf8 writes
 * code points back as bytes. IsCjk and IsNoBreakBefore help decide where a line may break; IsCjk
 * also picks the character width in the fixed-metrics font.
 */
#include "engine/render/text/Utf8.h"

namespace engine::text {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t cp = 0;
        if (c < 0x80) { out.push_back(c); ++i; continue; }
        if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; }
        else { out.push_back(0xFFFD); ++i; continue; }
        // Only one byte is skipped on a failure, so decoding picks up again at the very next byte:
        // a cut-off E4 B8 gives two U+FFFD.
        if (i + len > s.size()) { out.push_back(0xFFFD); ++i; continue; }
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            // Each following byte adds six bits. For C3 A9 the lead leaves 3, and 3 * 64 + 0x29
            // gives 0xE9.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are all rejected.
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        // kMin holds the smallest value that needs len bytes, so C0 80, which decodes to 0, is
        // refused.
        if (!ok || cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Expects a valid code point, as DecodeUtf8 yields. U+4E2D, for example, becomes E4 B8 AD.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF)      // radicals, CJK punctuation, kana, ideographs
        || (cp >= 0xAC00 && cp <= 0xD7AF)      // hangul
        || (cp >= 0xF900 && cp <= 0xFAFF)      // compatibility ideographs
        || (cp >= 0xFE30 && cp <= 0xFE4F)      // vertical forms
        || (cp >= 0xFF00 && cp <= 0xFFEF)      // full-width forms and punctuation
        || (cp >= 0x20000 && cp <= 0x3FFFF);   // extension planes
}

// This rules out ordinary breaks only; when a line has no earlier break, BreakLines cuts before
// these characters too.
bool IsNoBreakBefore(char32_t cp) {
    switch (cp) {
        case U',': case U'.': case U'!': case U'?': case U':': case U';': case U')': case U']':
        case U'}': case U'%':
        case U'，': case U'。': case U'、': case U'！': case U'？': case U'：': case U'；':
        case U'）': case U'】': case U'」': case U'』': case U'》': case U'〉': case U'…':
        case U'”': case U'’': case U'～': case U'・':
            return true;
        default:
            return false;
    }
}

}  // namespace engine::text
