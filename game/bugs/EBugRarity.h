/*
 * Defines the bug rarities in rising order and pairs each with its text; code that sorts by the
 * integer value relies on that order.
 */
#pragma once
#include "game/config/EnumNames.h"

enum class EBugRarity : int { Common = 1, Uncommon = 2, Rare = 3, Epic = 4, Legendary = 5 };

template <>
struct EnumInfo<EBugRarity> {
    static constexpr std::string_view typeName = "EBugRarity";
    static constexpr std::array<EnumName<EBugRarity>, 5> entries{{
        {EBugRarity::Common, "Common"},
        {EBugRarity::Uncommon, "Uncommon"},
        {EBugRarity::Rare, "Rare"},
        {EBugRarity::Epic, "Epic"},
        {EBugRarity::Legendary, "Legendary"},
    }};
};
