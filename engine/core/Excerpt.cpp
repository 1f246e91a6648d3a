/*
 * Turns arbitrary bytes into a short printable text. Excerpt copies printable ASCII and
 * well-formed UTF-8, which Utf8SequenceLength measures, and writes other bytes as hex escapes,
 * such as \x0A for a newline.
 */
#include "engine/core/Excerpt.h"

namespace engine {

std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // Reads before any bounds check, so i must be below text.size().
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned code = 0;
    unsigned min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1Fu, min = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0Fu, min = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07u, min = 0x10000;
    else return 0;
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    // Rejects overlong forms and surrogates: E0 80 80 decodes to 0, below the minimum 0x800, while
    // C3 A9 gives 0xE9 and passes.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

std::string Excerpt(std::string_view text, std::size_t maxChars) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    std::size_t chars = 0;
    std::size_t i = 0;
    while (i < text.size() && chars < maxChars) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            // Doubling the backslash keeps a literal \x0A in the text distinct from an escaped
            // newline.
            if (c == '\\') out += "\\\\";
            else out.push_back(static_cast<char>(c));
            ++i;
        } else if (const std::size_t length = c >= 0x80 ? Utf8SequenceLength(text, i) : 0; length > 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\\x";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
            ++i;
        }
        // An escaped byte counts as one character although it adds four.
        ++chars;
    }
    if (i < text.size()) out += "...";
    return out;
}

}  // namespace engine
