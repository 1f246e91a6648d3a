/*
 * Gives the reward items consecutive numbers from 105001 to 105007 and pairs each with its text
 * name.
 */
#pragma once
#include "game/config/EnumNames.h"

enum class RewardItemEnum : int {
    Money = 105001,
    Candy = 105002,
    Map1Ticket = 105003,
    Map2Ticket = 105004,
    Map3Ticket = 105005,
    Map4Ticket = 105006,
    /* Honey follows the tickets, so the four map tickets form one unbroken run from 105003 to
       105006. */
    Honey = 105007,
};

template <>
struct EnumInfo<RewardItemEnum> {
    static constexpr std::string_view typeName = "RewardItemEnum";
    static constexpr std::array<EnumName<RewardItemEnum>, 7> entries{{
        {RewardItemEnum::Money, "Money"},
        {RewardItemEnum::Candy, "Candy"},
        {RewardItemEnum::Map1Ticket, "Map1Ticket"},
        {RewardItemEnum::Map2Ticket, "Map2Ticket"},
        {RewardItemEnum::Map3Ticket, "Map3Ticket"},
        {RewardItemEnum::Map4Ticket, "Map4Ticket"},
        {RewardItemEnum::Honey, "Honey"},
    }};
};
