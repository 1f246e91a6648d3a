/*
 * Lists the card categories and pairs each with its text name through EnumInfo.
 */
#pragma once
#include "game/config/EnumNames.h"

/* The numbers differ from EAttackFX: 3 is Knockback here but SpecialBuff there, so never cast
   between them. */
enum class ECardCategory : int { None = 0, Buff = 1, Debuff = 2, Knockback = 3, Special = 4, SpecialBuff = 5 };

template <>
struct EnumInfo<ECardCategory> {
    static constexpr std::string_view typeName = "ECardCategory";
    static constexpr std::array<EnumName<ECardCategory>, 6> entries{{
        {ECardCategory::None, "None"},
        {ECardCategory::Buff, "Buff"},
        {ECardCategory::Debuff, "Debuff"},
        {ECardCategory::Knockback, "Knockback"},
        {ECardCategory::Special, "Special"},
        {ECardCategory::SpecialBuff, "SpecialBuff"},
    }};
};
