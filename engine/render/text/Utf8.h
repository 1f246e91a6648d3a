#pragma once
// UTF-8 decoding for text layout. Malformed bytes become U+FFFD so a bad label still lays out.
#include <string>
#include <string_view>

namespace engine::text {

std::u32string DecodeUtf8(std::string_view s);
void AppendUtf8(std::string& out, char32_t cp);

// Ideographs, kana, hangul and full-width forms: a line may break before or after any of them.
bool IsCjk(char32_t cp);
// Punctuation that must not begin a line ("，", "。", ")" ...), kept with the character before it.
bool IsNoBreakBefore(char32_t cp);

}  // namespace engine::text
