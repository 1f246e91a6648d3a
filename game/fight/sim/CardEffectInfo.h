#pragma once
// One descriptor per card effect, made from the list of effects (CardEffectList.h): its member,
// name, the rule that plays it, the bot's value and the text check's rule. The fight rules, the
// bot and the data check look an effect up here; none of them lists the effects.
#include <string_view>

#include "game/fight/ECardEffect.h"

namespace CardRules {
struct EffectPlay;  // one effect of a played card, as its rule sees it (CardRules.h)
using ApplyFn = void (*)(const EffectPlay&);

// The rules the list names, defined in CardRules.cpp.
namespace Apply {
#define BUGSUMMER_CARD_EFFECT_RULE(name, value, rule, bot, text) void rule(const EffectPlay&);
BUGSUMMER_CARD_EFFECTS(BUGSUMMER_CARD_EFFECT_RULE)
#undef BUGSUMMER_CARD_EFFECT_RULE
}  // namespace Apply
}  // namespace CardRules

// How the bot values a card's effect (FightBot::CardValue), with P1 and P2 its parameters.
enum class CardBotValue {
    KnockbackSum,      // P1 + P2
    KnockbackAverage,  // (P1 + P2) / 2
    KnockbackX,        // P1 + 2 P2
    Modifier,          // 1 + 0.8 x the modifier's stat levels (negative on the opponent)
    EnergyGain,        // 0.6 P1
    WinPush,           // 1.5
    One,               // 1
};

// What the data check reads in a card's texts for the effect (CheckCardTexts).
enum class CardTextRule {
    Knockback,       // prints P1
    KnockbackRange,  // prints the lowest and highest draw and P2 (the knockback under Tailwind)
    StatModifier,    // prints each stat change as a percentage, and its duration
    NothingRead,     // its numbers are not yet read from the texts
};

struct CardEffectInfo {
    ECardEffect effect;
    std::string_view name;
    CardRules::ApplyFn apply;
    CardBotValue botValue;
    CardTextRule textRule;
};

inline constexpr CardEffectInfo kCardEffects[] = {
#define BUGSUMMER_CARD_EFFECT_INFO(name, value, rule, bot, text) \
    {ECardEffect::name, #name, &CardRules::Apply::rule, CardBotValue::bot, CardTextRule::text},
    BUGSUMMER_CARD_EFFECTS(BUGSUMMER_CARD_EFFECT_INFO)
#undef BUGSUMMER_CARD_EFFECT_INFO
};

// The effect's descriptor; null for a number outside the list (a table's unknown effect, which
// does nothing, is worth 1 to the bot and has nothing read in its texts).
constexpr const CardEffectInfo* FindCardEffect(ECardEffect effect) {
    for (const CardEffectInfo& info : kCardEffects)
        if (info.effect == effect) return &info;
    return nullptr;
}
