/*
 * Checks how a locale name becomes a language name, and which environment variable supplies that
 * locale. The first test is a plain table; the second sets the variables through ScopedEnv, whose
 * destructor puts them back. The environment is shared by the whole process, so each block's
 * guards must end before the next block sets its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/SystemLanguage.h"

namespace {

TEST(SystemLanguage, LocaleTable) {
    // For Chinese the script or region decides, and a bare "zh" stays "Chinese". What follows a
    // dot or an @ does not matter. "C", "POSIX" and an empty name mean English, while an unlisted
    // code gives "Unknown".
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"},
        {"zh_MO", "ChineseTraditional"},      {"zh_Hant_TW", "ChineseTraditional"},
        {"zh_Hans", "ChineseSimplified"},     {"zh", "Chinese"},
        {"zh.UTF-8", "Chinese"},              {"ja_JP.UTF-8", "Japanese"},
        {"en_US.UTF-8", "English"},           {"en_GB@euro", "English"},
        {"de_DE", "German"},                  {"fr_FR", "French"},
        {"es_ES", "Spanish"},                 {"it_IT", "Italian"},
        {"ko_KR", "Korean"},                  {"ru_RU", "Russian"},
        {"pt_BR", "Portuguese"},              {"C", "English"},
        {"C.UTF-8", "English"},               {"POSIX", "English"},
        {"", "English"},                      {"xx_YY", "Unknown"},
        {"klingon", "Unknown"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(engine::LanguageFromLocale(locale), language) << locale;
}

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // Copied into a string before the change, since setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        // No old value means the variable was not set, which differs from being set to empty, so
        // it is removed again.
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }

private:
    // Just the pointer is kept, so the name must outlive the guard; the tests pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(SystemLanguage, EnvironmentOrderIsLanguageThenLcAllThenLcMessagesThenLang) {
    {
        ScopedEnv list("LANGUAGE", "zh_CN:en"), all("LC_ALL", "ja_JP.UTF-8");
        EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "ChineseSimplified");  // the list's first
    }
    // Lasts to the end of the test: LANGUAGE is looked at first, so one set on the machine would
    // decide the blocks below.
    ScopedEnv noList("LANGUAGE", nullptr);
    {
        ScopedEnv all("LC_ALL", "ja_JP.UTF-8"), messages("LC_MESSAGES", "de_DE"), lang("LANG", "zh_CN");
        EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "Japanese");
    }
    {
        ScopedEnv all("LC_ALL", ""), messages("LC_MESSAGES", "de_DE"), lang("LANG", "zh_CN");
        EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "German");  // empty values do not count
    }
    {
        ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", "zh_TW.UTF-8");
        EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "ChineseTraditional");
    }
    {
        ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", nullptr);
        EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "English");
    }
}

}  // namespace
