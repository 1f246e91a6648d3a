/*
 * Turns a text into a quoted JSON string for the save writer, appending to the caller's buffer in
 * one pass. Plain runs and valid UTF-8 sequences are copied unchanged; quotes, backslashes and
 * control characters are escaped.
 */
#include "game/persistence/SaveJson.h"

#include "engine/core/Excerpt.h"

namespace SaveJson {

void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (std::size_t i = 0; i < text.size();) {
        // Plain printable ASCII, most of any save, goes in whole runs.
        std::size_t run = i;
        while (run < text.size()) {
            // Where char is signed, a byte such as 0xC3 would be negative and pass for a control
            // character; the cast keeps it above 0x7F.
            auto p = static_cast<unsigned char>(text[run]);
            if (p < 0x20 || p >= 0x80 || p == '"' || p == '\\') break;
            ++run;
        }
        if (run > i) {
            out.append(text.substr(i, run - i));
            i = run;
            continue;
        }
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            std::size_t length = engine::Utf8SequenceLength(text, i);
            if (length == 0) {
                out.append("\xEF\xBF\xBD");  // U+FFFD
                // Only the one bad byte is skipped, so valid text right after it is kept.
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"': out.append("\\\""); break;
            case '\\': out.append("\\\\"); break;
            case '\b': out.append("\\b"); break;
            case '\f': out.append("\\f"); break;
            case '\n': out.append("\\n"); break;
            case '\r': out.append("\\r"); break;
            case '\t': out.append("\\t"); break;
            default:
                if (c < 0x20) {
                    out.append("\\u00");
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 0xF]);
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
        ++i;
    }
    out.push_back('"');
}

}  // namespace SaveJson
