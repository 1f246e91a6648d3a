/*
 * Defines the kinds of bug and pairs each with its text.
 */
#pragma once
#include "game/config/EnumNames.h"

enum class EBugType : int { Bee = 1, Beetle = 2, Butterfly = 3, Crab = 4, Dragonfly = 5, Fly = 6, Treehopper = 7, Mantis = 8 };

template <>
struct EnumInfo<EBugType> {
    static constexpr std::string_view typeName = "EBugType";
    /* The array size is written by hand, so a new kind needs its enumerator, its entry here and a
       larger count. */
    static constexpr std::array<EnumName<EBugType>, 8> entries{{
        {EBugType::Bee, "Bee"},
        {EBugType::Beetle, "Beetle"},
        {EBugType::Butterfly, "Butterfly"},
        {EBugType::Crab, "Crab"},
        {EBugType::Dragonfly, "Dragonfly"},
        {EBugType::Fly, "Fly"},
        {EBugType::Treehopper, "Treehopper"},
        {EBugType::Mantis, "Mantis"},
    }};
};
