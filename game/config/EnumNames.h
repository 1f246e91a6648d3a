#pragma once
// Member names of the game's enumerations. Tables name some members as text ("Attack1", "Farm");
// logs and language keys need the name of a value. Each enumeration that is named anywhere gives
// its list through a specialisation of EnumInfo.
#include <array>
#include <optional>
#include <string>
#include <string_view>

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E>
struct EnumInfo;  // specialised next to each enumeration: typeName and entries

// The value whose member name is exactly `name` (case-sensitive), or nothing.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumInfo<E>::entries)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

// The member name of a value, or nothing when no member has that value.
template <class E>
std::optional<std::string_view> EnumToName(E value) {
    for (const auto& entry : EnumInfo<E>::entries)
        if (entry.value == value) return entry.name;
    return std::nullopt;
}

// The member name, or the number written in decimal when no member has that value (as the
// language runtime prints an enumeration value).
template <class E>
std::string EnumToString(E value) {
    if (auto name = EnumToName(value)) return std::string(*name);
    return std::to_string(static_cast<long long>(value));
}
