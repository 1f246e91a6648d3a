/*
 * Lists the effects an attack can show and pairs each with its text name through EnumInfo.
 */
#pragma once
#include "game/config/EnumNames.h"

/* None is 0, so a value-initialised variable holds no effect. */
enum class EAttackFX : int { None = 0, Buff = 1, Debuff = 2, SpecialBuff = 3, Special = 4, Kick = 5, Wind = 6, AddCard = 7 };

template <>
struct EnumInfo<EAttackFX> {
    static constexpr std::string_view typeName = "EAttackFX";
    static constexpr std::array<EnumName<EAttackFX>, 8> entries{{
        {EAttackFX::None, "None"},
        {EAttackFX::Buff, "Buff"},
        {EAttackFX::Debuff, "Debuff"},
        {EAttackFX::SpecialBuff, "SpecialBuff"},
        {EAttackFX::Special, "Special"},
        {EAttackFX::Kick, "Kick"},
        {EAttackFX::Wind, "Wind"},
        {EAttackFX::AddCard, "AddCard"},
    }};
};
