/*
 * Turns a POSIX locale into a language name, and picks which environment variable supplies that
 * locale. LanguageFromLocale strips the codeset, splits off the language code and looks it up in a
 * table; Chinese goes its own way, because its name depends on region or script.
 * SystemLanguageFromEnvironment finds the locale first, since its value decides whether LANGUAGE
 * may override it, and passes the winner to LanguageFromLocale.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

// Goes through unsigned char because std::tolower is undefined for negative values, which a plain
// char above 127 can be.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// ISO 639 codes to the language names the game's tables and preferences use.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
    {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},
    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
    {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},
    {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
    {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"nb", "Norwegian"},
    {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"bs", "SerboCroatian"}, {"sh", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
    {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"hi", "Hindi"},
};

std::string ChineseVariant(std::string_view rest) {
    // rest is what follows "zh": a region ("CN"), a script ("Hans"), or both ("Hant_TW").
    std::string r = Lower(rest);
    // Compares whole parts between separators, not substrings: "hant_tw" is tried as "hant" and
    // then as "tw".
    auto has = [&](std::string_view part) {
        std::size_t start = 0;
        // The <= lets an empty last part be looked at; start then becomes size + 1 and ends the
        // loop, also when r is empty.
        while (start <= r.size()) {
            std::size_t end = r.find_first_of("_-", start);
            if (end == std::string::npos) end = r.size();
            if (std::string_view(r).substr(start, end - start) == part) return true;
            start = end + 1;
        }
        return false;
    };
    if (has("hant") || has("tw") || has("hk") || has("mo")) return "ChineseTraditional";
    if (has("hans") || has("cn") || has("sg")) return "ChineseSimplified";
    // Plain "zh", or a region not listed above, gives the name without a variant.
    return "Chinese";
}

}  // namespace

std::string LanguageFromLocale(std::string_view locale) {
    // Drop the codeset and modifier: "zh_CN.UTF-8@cjk" -> "zh_CN".
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Tested after the codeset is cut off, so "C.UTF-8" counts as "C".
    if (locale.empty() || locale == "C" || locale == "POSIX") return "English";
    std::size_t sep = locale.find_first_of("_-");
    std::string language = Lower(locale.substr(0, sep));
    // Without a separator, sep + 1 would wrap round to 0 and hand over the whole locale as the
    // rest, hence the explicit empty view.
    std::string_view rest = sep == std::string_view::npos ? std::string_view{} : locale.substr(sep + 1);
    if (language == "zh") return ChineseVariant(rest);
    for (const auto& [code, name] : kLanguages)
        if (code == language) return std::string(name);
    return "Unknown";
}

std::string SystemLanguageFromEnvironment() {
    std::string_view locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    // LANGUAGE, a list of languages in order of preference ("zh_CN:en"), comes first, as for
    // gettext; like gettext we ignore it when the locale is plain "C".
    const std::string_view plain = locale.substr(0, locale.find_first_of(".@"));
    const char* list = std::getenv("LANGUAGE");
    // With no locale variable set, plain is empty rather than "C", so LANGUAGE still decides.
    if (list != nullptr && *list != '\0' && plain != "C" && plain != "POSIX") {
        std::string_view rest(list);
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::string_view first = rest.substr(0, colon);
            // Empty entries are skipped: ":de" gives "German". The first entry with text is final,
            // even when its language maps to "Unknown"; later entries are not tried.
            if (!first.empty()) return LanguageFromLocale(first);
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    return LanguageFromLocale(locale);
}

}  // namespace engine
