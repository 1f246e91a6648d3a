/*
 * Holds the current language and its name in one state shared by the whole process; Reset assigns
 * a new State, so both fields return to their defaults together.
 */
#include "game/localization/LocalLanguage.h"

#include <utility>

namespace {

struct State {
    SystemLanguage language = SystemLanguage::Chinese;
    std::string languageName;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

SystemLanguage LocalLanguage::Current() { return S().language; }
void LocalLanguage::Set(SystemLanguage language) { S().language = language; }
const std::string& LocalLanguage::LanguageName() { return S().languageName; }
void LocalLanguage::SetLanguageName(std::string name) { S().languageName = std::move(name); }
void LocalLanguage::Reset() { S() = State{}; }
