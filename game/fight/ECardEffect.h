#pragma once
// The card effects: the enumeration and its member names (the cards table names effects by
// number, logs by name), made from the one list of effects (game/fight/sim/CardEffectList.h).
#include "game/config/EnumNames.h"
#include "game/fight/sim/CardEffectList.h"

enum class ECardEffect : int {
#define BUGSUMMER_CARD_EFFECT_MEMBER(name, value, rule, bot, text) name = value,
    BUGSUMMER_CARD_EFFECTS(BUGSUMMER_CARD_EFFECT_MEMBER)
#undef BUGSUMMER_CARD_EFFECT_MEMBER
};

template <>
struct EnumInfo<ECardEffect> {
    static constexpr std::string_view typeName = "ECardEffect";
#define BUGSUMMER_CARD_EFFECT_NAME(name, value, rule, bot, text) EnumName<ECardEffect>{ECardEffect::name, #name},
    static constexpr std::array entries{BUGSUMMER_CARD_EFFECTS(BUGSUMMER_CARD_EFFECT_NAME)};
#undef BUGSUMMER_CARD_EFFECT_NAME
};
