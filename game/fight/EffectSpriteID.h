/*
 * Gives each card-effect icon a fixed number and, through EnumInfo, the text of its name. The
 * number is what card data refers to and the text is what the sprite is called, so the two halves
 * must stay in step: number 11 is EffectFast, whose entry holds the text "EffectFast".
 */
#pragma once
// The card-effect icons a card effect may name by number (the card table's icon column). The
// member name is the icon's sprite name among the card-effect pictures.
#include "game/config/EnumNames.h"

// Renumbering a member would make existing card data point at another icon, so a new one should
// take the next free number, 28, whatever its name resembles.
enum class EffectSpriteID : int {
    // Zero is a real icon and there is no None, so a value-initialised variable names this one;
    // absence has to be expressed outside the enum.
    EffectDEF3A = 0,
    EffectSTR3A = 1,
    EffectNoLose = 2,
    EffectDEF1A = 3,
    EffectDEF2A = 4,
    EffectDEF2APerm = 5,
    EffectDEF1APerm = 6,
    EffectDEF3S = 7,
    EffectDEF2S = 8,
    EffectDEF1SPerm = 9,
    EffectSTR1SPerm = 10,
    EffectFast = 11,
    EffectKnockbackBadPerm = 12,
    EffectKnockbackCheap = 13,
    EffectKnockbackGood = 14,
    EffectCostMore = 15,
    EffectNoKnockback = 16,
    EffectNRG3A = 17,
    EffectNRG1APerm = 18,
    EffectNRG1SPerm = 19,
    EffectNRG2APerm = 20,
    EffectSTR2APerm = 21,
    EffectSTR1APerm = 22,
    EffectSTR1A = 23,
    EffectSlowPush = 24,
    EffectSTR2A = 25,
    EffectSTR2S = 26,
    EffectWindMax = 27,
};

template <>
struct EnumInfo<EffectSpriteID> {
    static constexpr std::string_view typeName = "EffectSpriteID";
    // The entries follow the enum's order without gaps, so entry i describes number i, from 0 to
    // 27. Renaming a member means changing its text here and the sprite name as well.
    static constexpr std::array<EnumName<EffectSpriteID>, 28> entries{{
        {EffectSpriteID::EffectDEF3A, "EffectDEF3A"},
        {EffectSpriteID::EffectSTR3A, "EffectSTR3A"},
        {EffectSpriteID::EffectNoLose, "EffectNoLose"},
        {EffectSpriteID::EffectDEF1A, "EffectDEF1A"},
        {EffectSpriteID::EffectDEF2A, "EffectDEF2A"},
        {EffectSpriteID::EffectDEF2APerm, "EffectDEF2APerm"},
        {EffectSpriteID::EffectDEF1APerm, "EffectDEF1APerm"},
        {EffectSpriteID::EffectDEF3S, "EffectDEF3S"},
        {EffectSpriteID::EffectDEF2S, "EffectDEF2S"},
        {EffectSpriteID::EffectDEF1SPerm, "EffectDEF1SPerm"},
        {EffectSpriteID::EffectSTR1SPerm, "EffectSTR1SPerm"},
        {EffectSpriteID::EffectFast, "EffectFast"},
        {EffectSpriteID::EffectKnockbackBadPerm, "EffectKnockbackBadPerm"},
        {EffectSpriteID::EffectKnockbackCheap, "EffectKnockbackCheap"},
        {EffectSpriteID::EffectKnockbackGood, "EffectKnockbackGood"},
        {EffectSpriteID::EffectCostMore, "EffectCostMore"},
        {EffectSpriteID::EffectNoKnockback, "EffectNoKnockback"},
        {EffectSpriteID::EffectNRG3A, "EffectNRG3A"},
        {EffectSpriteID::EffectNRG1APerm, "EffectNRG1APerm"},
        {EffectSpriteID::EffectNRG1SPerm, "EffectNRG1SPerm"},
        {EffectSpriteID::EffectNRG2APerm, "EffectNRG2APerm"},
        {EffectSpriteID::EffectSTR2APerm, "EffectSTR2APerm"},
        {EffectSpriteID::EffectSTR1APerm, "EffectSTR1APerm"},
        {EffectSpriteID::EffectSTR1A, "EffectSTR1A"},
        {EffectSpriteID::EffectSlowPush, "EffectSlowPush"},
        {EffectSpriteID::EffectSTR2A, "EffectSTR2A"},
        {EffectSpriteID::EffectSTR2S, "EffectSTR2S"},
        {EffectSpriteID::EffectWindMax, "EffectWindMax"},
    }};
};
