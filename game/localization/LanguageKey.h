#pragma once
// Keys set on screen elements are written loosely ("Tips 2", "Guide\n1"); the language table
// writes them in lower case without spaces.
#include <string>
#include <string_view>

// Each backslash-n pair becomes a line break, every space is removed, then the key is lower-cased.
inline std::string NormaliseLanguageKey(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (std::size_t i = 0; i < key.size(); ++i) {
        char c = key[i];
        if (c == '\\' && i + 1 < key.size() && key[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else if (c != ' ') {
            out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return out;
}
