/*
 * Numbers the destinations, with None as the zero value, and pairs each with its text name.
 */
#pragma once
#include "game/config/EnumNames.h"

// A destination's index in per-destination lists is its value minus Farm.
enum class EDestinationName : int { None = 0, Farm = 102001, Lake = 102002, Forest = 102003, Swamp = 102004 };

template <>
struct EnumInfo<EDestinationName> {
    static constexpr std::string_view typeName = "EDestinationName";
    // None has a row too, so Lake is row 2 here but index 1 in a per-destination list.
    static constexpr std::array<EnumName<EDestinationName>, 5> entries{{
        {EDestinationName::None, "None"},
        {EDestinationName::Farm, "Farm"},
        {EDestinationName::Lake, "Lake"},
        {EDestinationName::Forest, "Forest"},
        {EDestinationName::Swamp, "Swamp"},
    }};
};
