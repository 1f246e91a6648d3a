#pragma once
// A named text setting.
#include <string>

struct IKeyValue {
    std::string Key;
    std::string Value;

    IKeyValue Copy() const { return *this; }
};
