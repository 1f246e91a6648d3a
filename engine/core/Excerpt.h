#pragma once
// A short, printable excerpt of text that came from outside (a table cell, a script line, a
// command-line value) for error messages: at most `maxChars` characters, bytes that are not
// printable UTF-8 (control bytes, NUL, broken sequences) written as \xNN, and "..." when cut.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kExcerptChars = 60;

std::string Excerpt(std::string_view text, std::size_t maxChars = kExcerptChars);

// Length of the well-formed UTF-8 sequence of two to four bytes at `i`, or 0 when the bytes there
// are not one (ASCII included).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

}  // namespace engine
