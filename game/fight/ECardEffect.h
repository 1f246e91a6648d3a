#pragma once
// The card effects, listed once: the enumeration and its member names (the cards table names
// effects by number, logs by name) come from this list, and the fight rules switch over every
// member without a default, so the compiler names an effect that a new entry leaves unhandled.
#include "game/config/EnumNames.h"

#define BUGSUMMER_CARD_EFFECTS(X) \
    X(None, 0) \
    X(Modifier, 103001) \
    X(RandomBuff, 103002) \
    X(ModifierSmallBugs, 103003) \
    X(ModifierBeetles, 103004) \
    X(Knockback, 103005) \
    X(KnockbackRandom, 103006) \
    X(KnockbackGrow, 103007) \
    X(KnockbackLose, 103008) \
    X(KnockbackDebuff, 103009) \
    X(KnockbackSmallBugs, 103010) \
    X(KnockbackBeetles, 103011) \
    X(KnockbackX, 103012) \
    X(NOTHING1, 103013) \
    X(AddWindBig, 103014) \
    X(AddWindSmall, 103015) \
    X(AddKnockbackBig, 103016) \
    X(AddRandomCard, 103017) \
    X(CopyEnergy, 103018) \
    X(CopyLastCard, 103019) \
    X(CopyModifiers, 103020) \
    X(StealBuffs, 103021) \
    X(RechargeTempModifiers, 103022) \
    X(RemoveTempModifiers, 103023) \
    X(RemoveDebuff, 103024) \
    X(DiscardHand, 103025) \
    X(EnergyGain, 103026) \
    X(EnergyGainBees, 103027) \
    X(RemoveOpponentsModifiers, 103028) \
    X(WinPush, 103029)

enum class ECardEffect : int {
#define BUGSUMMER_CARD_EFFECT_MEMBER(name, value) name = value,
    BUGSUMMER_CARD_EFFECTS(BUGSUMMER_CARD_EFFECT_MEMBER)
#undef BUGSUMMER_CARD_EFFECT_MEMBER
};

template <>
struct EnumInfo<ECardEffect> {
    static constexpr std::string_view typeName = "ECardEffect";
#define BUGSUMMER_CARD_EFFECT_NAME(name, value) EnumName<ECardEffect>{ECardEffect::name, #name},
    static constexpr std::array entries{BUGSUMMER_CARD_EFFECTS(BUGSUMMER_CARD_EFFECT_NAME)};
#undef BUGSUMMER_CARD_EFFECT_NAME
};
