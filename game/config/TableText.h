#pragma once
// The shared text format of the tables: lines end with CR LF (a bare LF does not end a line),
// fields are separated by "#-#", and splitting keeps empty pieces.
#include <string_view>
#include <vector>

namespace TableText {

inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::string_view kFieldSeparator = "#-#";

// Splits on every occurrence of `separator`, keeping empty pieces: "a##b" on "#" gives a, "", b;
// a trailing separator gives a last, empty piece.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

inline std::vector<std::string_view> SplitLines(std::string_view text) { return Split(text, kLineEnd); }
inline std::vector<std::string_view> SplitFields(std::string_view line) { return Split(line, kFieldSeparator); }

// Surrounding white space removed (spaces, tabs, CR, LF, vertical tab, form feed).
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);

}  // namespace TableText
