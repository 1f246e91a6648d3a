/*
 * Lists the attack animation choices and pairs each with its text name through EnumInfo.
 */
#pragma once
#include "game/config/EnumNames.h"

// None plays the "Attack2" trigger, like Attack2.
enum class EAttackAnimation : int { None = 0, Attack1 = 1, Attack2 = 2 };

template <>
struct EnumInfo<EAttackAnimation> {
    static constexpr std::string_view typeName = "EAttackAnimation";
    // The array size has to grow along with the enum.
    static constexpr std::array<EnumName<EAttackAnimation>, 3> entries{{
        {EAttackAnimation::None, "None"},
        {EAttackAnimation::Attack1, "Attack1"},
        {EAttackAnimation::Attack2, "Attack2"},
    }};
};
