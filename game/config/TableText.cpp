/*
 * Splits and trims without copying: the results are views into the caller's text, which must
 * outlive them.
 */
#include "game/config/TableText.h"

namespace TableText {

// The separator must not be empty, or the search would never advance.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest is added even when empty, so empty text gives one empty piece.
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(kSpace);
    // For " ab " first is 1 and last is 2, giving length 2.
    return text.substr(first, last - first + 1);
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

}  // namespace TableText
