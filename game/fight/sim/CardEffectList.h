#pragma once
// The card effects, one entry each: X(member, number, rule, bot value, text rule).
//   member     the ECardEffect member and its name (logs name effects by it);
//   number     the number the cards table (卡片属性配置) gives the effect;
//   rule       the function in CardRules::Apply (game/fight/sim/CardRules.cpp) that plays it;
//   bot value  how FightBot values it (a CardBotValue, game/fight/sim/CardEffectInfo.h);
//   text rule  what the data check reads for it in a card's texts (a CardTextRule, same header).
// The enumeration, its names and the descriptors (CardEffectInfo) are made from this list, so an
// effect is one entry here (and its rule, if no existing one fits).
#define BUGSUMMER_CARD_EFFECTS(X) \
    X(None, 0, Nothing, One, NothingRead) \
    X(Modifier, 103001, Modifier, Modifier, StatModifier) \
    X(RandomBuff, 103002, RandomBuff, One, NothingRead) \
    X(ModifierSmallBugs, 103003, ModifierSmallBugs, Modifier, StatModifier) \
    X(ModifierBeetles, 103004, ModifierBeetles, Modifier, StatModifier) \
    X(Knockback, 103005, Knockback, KnockbackSum, Knockback) \
    X(KnockbackRandom, 103006, KnockbackRandom, KnockbackAverage, KnockbackRange) \
    X(KnockbackGrow, 103007, KnockbackGrow, KnockbackSum, NothingRead) \
    X(KnockbackLose, 103008, KnockbackLose, KnockbackSum, NothingRead) \
    X(KnockbackDebuff, 103009, KnockbackDebuff, KnockbackSum, NothingRead) \
    X(KnockbackSmallBugs, 103010, KnockbackSmallBugs, KnockbackSum, NothingRead) \
    X(KnockbackBeetles, 103011, KnockbackBeetles, KnockbackSum, NothingRead) \
    X(KnockbackX, 103012, KnockbackX, KnockbackX, NothingRead) \
    X(NOTHING1, 103013, Nothing, One, NothingRead) \
    X(AddWindBig, 103014, AddWindBig, One, NothingRead) \
    X(AddWindSmall, 103015, AddWindSmall, One, NothingRead) \
    X(AddKnockbackBig, 103016, AddKnockbackBig, One, NothingRead) \
    X(AddRandomCard, 103017, AddRandomCard, One, NothingRead) \
    X(CopyEnergy, 103018, CopyEnergy, One, NothingRead) \
    X(CopyLastCard, 103019, CopyLastCard, One, NothingRead) \
    X(CopyModifiers, 103020, CopyModifiers, One, NothingRead) \
    X(StealBuffs, 103021, StealBuffs, One, NothingRead) \
    X(RechargeTempModifiers, 103022, RechargeTempModifiers, One, NothingRead) \
    X(RemoveTempModifiers, 103023, RemoveTempModifiers, One, NothingRead) \
    X(RemoveDebuff, 103024, RemoveDebuff, One, NothingRead) \
    X(DiscardHand, 103025, DiscardHand, One, NothingRead) \
    X(EnergyGain, 103026, EnergyGain, EnergyGain, NothingRead) \
    X(EnergyGainBees, 103027, EnergyGainBees, One, NothingRead) \
    X(RemoveOpponentsModifiers, 103028, RemoveOpponentsModifiers, One, NothingRead) \
    X(WinPush, 103029, WinPush, WinPush, NothingRead)
