/*
 * Moves the backend and the language name into the wrapper's own members.
 */
#include "LanguageOverridePlatform.h"

LanguageOverridePlatform::LanguageOverridePlatform(std::unique_ptr<engine::Platform> inner,
                                                   std::string language)
    : _inner(std::move(inner)), _language(std::move(language)) {}
