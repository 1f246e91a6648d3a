/*
 * Defines the terrarium places a species can belong to, with their texts; None is 0, so a
 * value-initialised spot type means no place.
 */
#pragma once
#include "game/config/EnumNames.h"

enum class ETerrariumSpotType : int { None = 0, Ground = 1, Air = 2, Water = 3 };

template <>
struct EnumInfo<ETerrariumSpotType> {
    static constexpr std::string_view typeName = "ETerrariumSpotType";
    static constexpr std::array<EnumName<ETerrariumSpotType>, 4> entries{{
        {ETerrariumSpotType::None, "None"},
        {ETerrariumSpotType::Ground, "Ground"},
        {ETerrariumSpotType::Air, "Air"},
        {ETerrariumSpotType::Water, "Water"},
    }};
};
