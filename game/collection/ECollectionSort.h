/*
 * Pairs each sort number with its text name, so code that works through EnumInfo can go between
 * the two. The enum itself is the sort argument of CollectionManager::RefreshOrderedBugsList.
 */
#pragma once
#include "game/config/EnumNames.h"

// Sort criteria of the collection screen.
enum class ECollectionSort : int {
    LastCaught = 0,
    Favorite = 1,
    Level = 2,
    Rarity = 3,
    Size = 4,
    STR = 5,
    DEF = 6,
    ENG = 7,
    baseSTR = 8,
    baseDEF = 9,
    baseENG = 10,
};

template <>
struct EnumInfo<ECollectionSort> {
    static constexpr std::string_view typeName = "ECollectionSort";
    // The size is written out, so a new criterion needs its own entry here and a count raised from
    // 11 to 12.
    static constexpr std::array<EnumName<ECollectionSort>, 11> entries{{
        {ECollectionSort::LastCaught, "LastCaught"},
        {ECollectionSort::Favorite, "Favorite"},
        {ECollectionSort::Level, "Level"},
        {ECollectionSort::Rarity, "Rarity"},
        {ECollectionSort::Size, "Size"},
        {ECollectionSort::STR, "STR"},
        {ECollectionSort::DEF, "DEF"},
        {ECollectionSort::ENG, "ENG"},
        {ECollectionSort::baseSTR, "baseSTR"},
        {ECollectionSort::baseDEF, "baseDEF"},
        {ECollectionSort::baseENG, "baseENG"},
    }};
};
