#pragma once
// Type words of table headers ("int", "float", ...), the table format's own list. Nothing in
// the game calls it: the loaders read columns by position and never look at a header's type.
#include <string_view>

class Config {
public:
    enum class ValueType : int { vInt = 0, vFloat = 1, vString = 2, vBool = 3, vPercent = 4 };

    static ValueType GetValueType(std::string_view str) {
        if (str == "int") return ValueType::vInt;
        if (str == "float") return ValueType::vFloat;
        if (str == "bool") return ValueType::vBool;
        if (str == "percent") return ValueType::vPercent;
        return ValueType::vString;
    }
};
