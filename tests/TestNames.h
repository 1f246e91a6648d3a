#pragma once
// Readable, stable names for the cases of parameterised suites (ctest shows them): the words of a
// case's own text in CamelCase, cut to a few words, with the case's index so two cases never share
// a name. Without a generator GoogleTest names cases by their bytes, which change from run to run.
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace testnames {

inline std::string Words(std::string_view text, std::size_t index, std::size_t maxLength = 48) {
    std::string out;
    bool upper = true;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c)) {
            if (out.size() >= maxLength) break;
            out += upper ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
            upper = false;
        } else {
            upper = true;
        }
    }
    return std::to_string(index) + "_" + (out.empty() ? std::string("Case") : out);
}

}  // namespace testnames
