/*
 * Defines the speed steps and pairs each with its text through EnumInfo; a new step also needs an
 * entry and a larger array size.
 */
#pragma once
#include "game/config/EnumNames.h"

enum class EGameSpeedName : int { Paused = 0, Normal = 1, Fast = 2, VeryFast = 3 };

template <>
struct EnumInfo<EGameSpeedName> {
    static constexpr std::string_view typeName = "EGameSpeedName";
    static constexpr std::array<EnumName<EGameSpeedName>, 4> entries{{
        {EGameSpeedName::Paused, "Paused"},
        {EGameSpeedName::Normal, "Normal"},
        {EGameSpeedName::Fast, "Fast"},
        {EGameSpeedName::VeryFast, "VeryFast"},
    }};
};
