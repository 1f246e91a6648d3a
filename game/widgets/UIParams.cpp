/*
 * Maps an enum value, a badge level or a weekday to the colours, pictures and texts that the
 * screens share. The scene's values are read through P(), which gives the scene's instance or else
 * a default-built one, so a lookup also works when no scene holds one. An argument outside a table
 * gives an empty result, while the card and rarity switches have a default case. Bug type tooltips
 * don't depend on a scene at all: they come from a constant table in the code.
 */
#include "game/widgets/UIParams.h"


#include "game/localization/LocalInit.h"
#include "game/player/GameClock.h"

namespace {

struct BugTypeText {
    const char* english;
    const char* chinese;
};

// The order follows EBugType values 1 to 8, because TypeIndex turns a type into a position both
// here and in _bugTypeIcons. Moving or adding a type means changing both tables and the range in
// TypeIndex.
constexpr std::array<BugTypeText, 8> kBugTypeTooltips{{
    {"This bug is a bee", "这只虫子是蜜蜂"},
    {"This bug is a beetle", "这只虫子是甲虫"},
    {"This bug is a butterfly or moth", "这只虫子是蝴蝶或飞蛾"},
    {"This little one is a crustacean", "这个小家伙是甲壳动物"},
    {"This bug is a dragonfly", "这只虫子是蜻蜓"},
    {"This bug is a fly", "这只虫子是苍蝇"},
    {"This bug is a treehopper", "这只虫子是角蝉"},
    {"This bug is a mantis", "这只虫子是螳螂"},
}};

// Index 0..7 of a bug type, or -1 outside the eight types.
int TypeIndex(EBugType bugType) {
    // Value 1 gives 0 and value 8 gives 7, while 0 or 9 gives -1. Callers must test for -1 before
    // casting to size_t, where it would become a huge index.
    const int v = static_cast<int>(bugType);
    return v >= 1 && v <= 8 ? v - 1 : -1;
}

}  // namespace

const UIParams& UIParams::P() {
    if (const UIParams* self = Instance()) return *self;
    // Built on first use and kept until the program ends. Its lists are empty, so list lookups end
    // in their bounds checks.
    static const UIParams defaults;
    return defaults;
}

engine::Color UIParams::GetColorByCardCategory(ECardCategory cardCategory) {
    const UIParams& p = P();
    switch (cardCategory) {
        case ECardCategory::Buff: return p._colorBuff;
        case ECardCategory::Debuff: return p._colorDebuff;
        case ECardCategory::Knockback: return p._colorKnockback;
        case ECardCategory::Special: return p._colorSpecial;
        case ECardCategory::SpecialBuff: return p._colorSpecialBuff;
        // Transparent, unlike a known category whose colour is still unset, which reads as opaque
        // black.
        default: return engine::Color::Clear();
    }
}

engine::SpriteRef UIParams::GetRaritySprite(EBugRarity eBugRarity) {
    const UIParams& p = P();
    switch (eBugRarity) {
        case EBugRarity::Uncommon: return p._spriteUncommon;
        case EBugRarity::Rare: return p._spriteRare;
        case EBugRarity::Epic: return p._spriteEpic;
        case EBugRarity::Legendary: return p._spriteLegendary;
        default: return p._spriteCommon;
    }
}

engine::SpriteRef UIParams::GetBadgeSprite(int badgeLevel) {
    const auto& sprites = P()._badgeSprites;
    // A level past the pictures (or below zero) has none rather than reading past the list.
    if (badgeLevel <= 0 || badgeLevel > static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<std::size_t>(badgeLevel - 1)];
}

std::string UIParams::GetBadgeRewardText(int badgeLevel) {
    // Looked up on each call, so the text follows a language switch.
    const auto& keys = P()._badgeRewardKeys;
    // An empty key counts as no key, so a single level can be left to the plain texts below by
    // leaving its entry blank.
    if (badgeLevel > 0 && badgeLevel <= static_cast<int>(keys.size()) && !keys[static_cast<std::size_t>(badgeLevel - 1)].empty())
        return LocalInit::Get(keys[static_cast<std::size_t>(badgeLevel - 1)]);
    // The two language lists may differ in length, so the bounds check below runs on the chosen
    // one.
    const auto& texts = LocalInit::IsChinese() ? P()._badgeRewardTextsCN : P()._badgeRewardTexts;
    if (badgeLevel <= 0 || badgeLevel > static_cast<int>(texts.size())) return {};
    return texts[static_cast<std::size_t>(badgeLevel - 1)];
}

engine::SpriteRef UIParams::GetBugTypeIcon(EBugType bugType) {
    const int i = TypeIndex(bugType);
    return i < 0 ? nullptr : P()._bugTypeIcons[static_cast<std::size_t>(i)];
}

std::string UIParams::BugTypeTooltip(EBugType bugType, bool chinese) {
    const int i = TypeIndex(bugType);
    if (i < 0) return {};
    const BugTypeText& t = kBugTypeTooltips[static_cast<std::size_t>(i)];
    return chinese ? t.chinese : t.english;
}

std::string UIParams::GetBugTypeTooltip(EBugType bugType) { return BugTypeTooltip(bugType, LocalInit::IsChinese()); }

engine::SpriteRef UIParams::GetDailySouvenirsSprite(int dayOfWeek) {
    if (dayOfWeek < 0 || dayOfWeek > 6) return nullptr;
    return P()._dailySouvenirsSprites[static_cast<std::size_t>(dayOfWeek)];
}

engine::SpriteRef UIParams::GetDailySouvenirsSprite() {
    // Today's by the game's clock, which every daily rule asks (and tests and scripts pin).
    return GetDailySouvenirsSprite(GameClock::ToLocal(GameClock::NowUnix()).weekday);
}
