#pragma once
// A named text setting, one of the table records. No shipped table holds key-value rows, so
// nothing reads one; the record is kept with the others.
#include <string>

struct IKeyValue {
    std::string Key;
    std::string Value;

    IKeyValue Copy() const { return *this; }
};
