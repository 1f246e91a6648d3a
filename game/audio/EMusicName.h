/*
 * Names the music tracks and ambiance loops, and gives each name its text for conversion through
 * EnumInfo.
 */
#pragma once
#include "game/config/EnumNames.h"

enum class EMusicName : int {
    /* The default of an empty MusicData, and the ambiance name that makes MusicManager stop its
       loop. */
    None = 0,
    Menu = 1,
    Map = 2,
    Capture = 3,
    Fight = 4,
    FightBoss = 5,
    Farm = 6,
    Lake = 7,
    Forest = 8,
    Swamp = 9,
    FightWin = 10,
    FightLose = 11,
    Ending = 12,
};

/* A new enum value needs its own row here and a larger array size. */
template <>
struct EnumInfo<EMusicName> {
    static constexpr std::string_view typeName = "EMusicName";
    static constexpr std::array<EnumName<EMusicName>, 13> entries{{
        {EMusicName::None, "None"},
        {EMusicName::Menu, "Menu"},
        {EMusicName::Map, "Map"},
        {EMusicName::Capture, "Capture"},
        {EMusicName::Fight, "Fight"},
        {EMusicName::FightBoss, "FightBoss"},
        {EMusicName::Farm, "Farm"},
        {EMusicName::Lake, "Lake"},
        {EMusicName::Forest, "Forest"},
        {EMusicName::Swamp, "Swamp"},
        {EMusicName::FightWin, "FightWin"},
        {EMusicName::FightLose, "FightLose"},
        {EMusicName::Ending, "Ending"},
    }};
};
