/*
 * Lists the kinds of effect a modifier can have and pairs each with its text name through
 * EnumInfo.
 */
#pragma once
#include "game/config/EnumNames.h"

enum class EModifierEffect : int {
    /* Zero is None, so a value-initialised variable stands for no effect. */
    None = 0,
    Stats = 1,
    Fast = 2,
    KnockbackPower = 3,
    NoKnockback = 4,
    SlowPush = 5,
    NoLose = 6,
    CostChange = 7,
    CostKnockbackChange = 8,
    WindMax = 9,
};

template <>
struct EnumInfo<EModifierEffect> {
    static constexpr std::string_view typeName = "EModifierEffect";
    /* A new member needs its own entry here and a larger array size. */
    static constexpr std::array<EnumName<EModifierEffect>, 10> entries{{
        {EModifierEffect::None, "None"},
        {EModifierEffect::Stats, "Stats"},
        {EModifierEffect::Fast, "Fast"},
        {EModifierEffect::KnockbackPower, "KnockbackPower"},
        {EModifierEffect::NoKnockback, "NoKnockback"},
        {EModifierEffect::SlowPush, "SlowPush"},
        {EModifierEffect::NoLose, "NoLose"},
        {EModifierEffect::CostChange, "CostChange"},
        {EModifierEffect::CostKnockbackChange, "CostKnockbackChange"},
        {EModifierEffect::WindMax, "WindMax"},
    }};
};
