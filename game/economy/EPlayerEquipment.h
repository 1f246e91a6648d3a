/*
 * Numbers the player's equipment from 0 to 3 and pairs each with its text name.
 */
#pragma once
#include "game/config/EnumNames.h"

enum class EPlayerEquipment : int { Boots = 0, Book = 1, Glass = 2, Net = 3 };

template <>
struct EnumInfo<EPlayerEquipment> {
    static constexpr std::string_view typeName = "EPlayerEquipment";
    /* Rows follow the enum's order, so a row's position equals its value. */
    static constexpr std::array<EnumName<EPlayerEquipment>, 4> entries{{
        {EPlayerEquipment::Boots, "Boots"},
        {EPlayerEquipment::Book, "Book"},
        {EPlayerEquipment::Glass, "Glass"},
        {EPlayerEquipment::Net, "Net"},
    }};
};
