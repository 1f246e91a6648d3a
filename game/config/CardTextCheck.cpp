/*
 * Compares each card's English and Chinese descriptions with the numbers in its effect data.
 * CheckCardTexts runs ReadCard once per language, and ReadCard picks what to look for from each
 * effect's text rule. A Reader carries the card, the language, the text and the caller's problem
 * list through the helpers. The comparison is textual, so the expected strings must be formatted
 * just as the cards print them. Mismatches are appended to the list; nothing is logged and the
 * list is not cleared first.
 */
#include "game/config/CardTextCheck.h"

#include <cmath>
#include <cstdio>
#include <regex>
#include <set>

#include "game/config/ConfigTables.h"
#include "game/fight/FightParams.h"
#include "game/fight/sim/CardEffectInfo.h"

namespace {

// Knockback strengths as the texts print them: whole numbers bare, others with up to two decimals.
std::string Number(float value) {
    // The tolerance absorbs float noise: 2.99999 prints as "3", while 2.5 goes on to the
    // two-decimal form and loses its last zero.
    if (std::fabs(value - std::round(value)) < 1e-4f) return std::to_string(static_cast<int>(std::lround(value)));
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string out = text;
    while (out.back() == '0') out.pop_back();
    return out;
}

std::set<std::string> NumbersIn(const std::string& text) {
    // Signs are not part of a match, so "-20%" yields "20"; "1.5" is one number, not 1 and 5.
    // Static, so the pattern is compiled once.
    static const std::regex number(R"([0-9]+(?:\.[0-9]+)?)");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// Holds only references, so it must not outlive the call it is built for. The const methods can
// still add problems because the list is a reference.
struct Reader {
    const ICardData& card;
    const char* language;
    const std::string& text;
    std::vector<std::string>& problems;

    // A plain substring search, needed for strings such as "+25%" whose sign and percent mark
    // NumbersIn would drop.
    void Needs(const std::string& what, const std::string& why) const {
        if (text.find(what) != std::string::npos) return;
        problems.push_back("卡片属性配置补充表(老表): card " + card.V2ID + " (" + language + ") should say \"" + what +
                           "\" (" + why + "): \"" + text + "\"");
    }
    // Matches whole numbers: a text with "12" does not satisfy a needed "2", which a substring
    // search would accept.
    void NeedsNumber(const std::string& number, const std::string& why) const {
        if (NumbersIn(text).count(number)) return;
        problems.push_back("卡片属性配置补充表(老表): card " + card.V2ID + " (" + language + ") should print " + number +
                           " (" + why + "): \"" + text + "\"");
    }
};

void ReadStats(const Reader& reader, const FightModifierData& modifier) {
    const std::pair<int, const char*> stats[] = {{modifier.Stats.Strength, "strength"},
                                                 {modifier.Stats.Defense, "defense"},
                                                 {modifier.Stats.Energy, "energy"}};
    bool any = false;
    for (const auto& [level, name] : stats) {
        if (level == 0) continue;
        any = true;
        reader.Needs(StatLevelPercent(level, FightParams::kDefaultStatsModifierMultiplier),
                     std::string(name) + " level " + std::to_string(level));
    }
    // Asked once for the whole modifier, however many stats it changes, and only if it wears off.
    if (any && !modifier.IsPermanent) reader.NeedsNumber(Number(modifier.Duration), "its duration in seconds");
}

void ReadCard(const Reader& reader) {
    for (const CardEffectData& effect : reader.card.cardEffectData) {
        const CardEffectInfo* info = FindCardEffect(effect.Effect);
        switch (info ? info->textRule : CardTextRule::NothingRead) {  // an unknown number: nothing read
            case CardTextRule::Knockback: reader.NeedsNumber(Number(effect.FloatParam1), "its knockback"); break;
            case CardTextRule::KnockbackRange: {
                // Draws run from P1 up to but not including P2; under Tailwind the knockback is P2.
                const int low = static_cast<int>(std::lround(effect.FloatParam1));
                const int high = static_cast<int>(std::lround(effect.FloatParam2));
                // With P1 = 2 and P2 = 5 the draws are 2, 3 and 4, so the text must print 2, 4 and
                // 5.
                reader.NeedsNumber(std::to_string(low), "the lowest draw");
                // With P1 = 4 and P2 = 5 the only draw is 4, already asked for as the lowest, so a
                // second line about it is avoided.
                if (high - 1 > low) reader.NeedsNumber(std::to_string(high - 1), "the highest draw");
                reader.NeedsNumber(std::to_string(high), "the knockback under Tailwind");
                // Looks at every number in the text, whatever it counts; one that repeats is
                // reported once because NumbersIn returns a set.
                for (const std::string& n : NumbersIn(reader.text))
                    if (std::stod(n) > high)
                        reader.problems.push_back("卡片属性配置补充表(老表): card " + reader.card.V2ID + " (" +
                                                  reader.language + ") promises " + n + ", above its highest knockback " +
                                                  std::to_string(high) + ": \"" + reader.text + "\"");
                break;
            }
            case CardTextRule::StatModifier:
                if (effect.Modifier.Effect == EModifierEffect::Stats) ReadStats(reader, effect.Modifier);
                break;
            case CardTextRule::NothingRead: break;
        }
    }
}

}  // namespace

// With a multiplier of 0.25, level 2 gives 1 + 0.5, "+50%", and level -2 gives 1.25 to the power
// -2 = 0.64, "-36%". The sign is written separately from the absolute value, and level 0 gives
// "+0%".
std::string StatLevelPercent(int level, float multiplier) {
    const double factor = level >= 0 ? 1.0 + static_cast<double>(multiplier) * level
                                     : std::pow(1.0 + static_cast<double>(multiplier), level);
    const long percent = std::lround((factor - 1.0) * 100.0);
    return (percent >= 0 ? "+" : "-") + std::to_string(std::labs(percent)) + "%";
}

void CheckCardTexts(const ConfigTables& tables, std::vector<std::string>& problems) {
    for (const auto& [v1, card] : tables.ICardDatas()) {
        ReadCard({*card, "English", card->Description, problems});
        ReadCard({*card, "Chinese", card->DescriptionCN, problems});
    }
}
