#pragma once
// One text of the language table ("语言表").
#include <string>

struct ILanguage {
    std::string Id;
    std::string English;
    std::string Chinese;

    ILanguage Copy() const { return *this; }
};
