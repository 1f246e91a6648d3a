#pragma once
// The system language by its enumeration name ("English", "ChineseSimplified", ...), decided from
// a POSIX locale such as "zh_CN.UTF-8". The localisation reads it as the default language.
#include <string>
#include <string_view>

namespace engine {

// "zh_CN.UTF-8" -> "ChineseSimplified", "ja_JP" -> "Japanese", "C" or "" -> "English";
// a language we do not know -> "Unknown".
std::string LanguageFromLocale(std::string_view locale);

// The language of the process as desktop programs read it: the first entry of LANGUAGE (unless
// the locale is "C"), else the locale as POSIX orders it: LC_ALL, then LC_MESSAGES, then LANG
// (the first one set and not empty), mapped by LanguageFromLocale.
std::string SystemLanguageFromEnvironment();

}  // namespace engine
