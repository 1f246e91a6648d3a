/*
 * Numbers the daily souvenirs from 0 to 6 and pairs each with its text name through an EnumInfo
 * specialisation.
 */
#pragma once
#include "game/config/EnumNames.h"

enum class EDailySouvenirs : int {
    Forest_Ticket = 0,
    Lake_Ticket = 1,
    Cicadas_Ticket = 2,
    Swamp_Ticket = 3,
    Coin = 4,
    Candy = 5,
    Honey = 6,
};

template <>
struct EnumInfo<EDailySouvenirs> {
    static constexpr std::string_view typeName = "EDailySouvenirs";
    /* The count is written by hand: an eighth row does not compile until it is raised along with
       the new value. */
    static constexpr std::array<EnumName<EDailySouvenirs>, 7> entries{{
        {EDailySouvenirs::Forest_Ticket, "Forest_Ticket"},
        {EDailySouvenirs::Lake_Ticket, "Lake_Ticket"},
        {EDailySouvenirs::Cicadas_Ticket, "Cicadas_Ticket"},
        {EDailySouvenirs::Swamp_Ticket, "Swamp_Ticket"},
        {EDailySouvenirs::Coin, "Coin"},
        {EDailySouvenirs::Candy, "Candy"},
        {EDailySouvenirs::Honey, "Honey"},
    }};
};
