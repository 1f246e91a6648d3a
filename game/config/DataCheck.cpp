/*
 * Cross-checks the loaded tables against each other and against the game's enumerations, and
 * describes each mismatch in a line of text. Run loads a fresh set of tables and hands it to
 * Check, which passes one problem list through the helpers in turn. The helpers append to that
 * list and do not stop one another, so a single run reports problems from all areas, in call
 * order. The tables are only read. CheckDestinations builds its own list, so it can also be called
 * with destinations other than the shipped ones.
 */
#include "game/config/DataCheck.h"

#include <algorithm>
#include <limits>
#include <set>

#include "game/bugs/BugData.h"
#include "game/boot/GameDataSetup.h"
#include "game/bugs/BugsParams.h"
#include "game/config/CardTextCheck.h"
#include "game/config/ConfigTables.h"
#include "game/economy/Destinations.h"
#include "game/fight/EffectSpriteID.h"

namespace {

using Problems = std::vector<std::string>;

void CheckDuplicateKeys(const ConfigTables& tables, Problems& problems) {
    // The loaders collect these keys while reading, as InitLanguage does; afterwards the dropped
    // rows can no longer be found in the tables.
    for (const auto& [table, keys] : tables.DuplicateKeys())
        for (const std::string& key : keys)
            problems.push_back(table + ": key '" + key + "' comes twice; the later row is dropped");
}

void CheckLanguage(const ConfigTables& tables, Problems& problems) {
    for (const auto& [key, entry] : tables.Languages()) {
        if (entry->English.empty()) problems.push_back("语言表: key '" + key + "' has no English text");
        if (entry->Chinese.empty()) problems.push_back("语言表: key '" + key + "' has no Chinese text");
    }
}

void CheckCards(const ConfigTables& tables, Problems& problems) {
    // Filled while walking the joined cards, then compared with the full enumerations at the end
    // to find effects that no card uses.
    std::set<ECardEffect> cardEffects;
    std::set<EModifierEffect> modifierEffects;
    // Walks the raw rows, because a card without a partner in the supplement is missing from the
    // joined cards checked below.
    for (const auto& [v2, row] : tables.CardConfigV2()) {
        if (!tables.CardConfigV1().contains(v2))
            problems.push_back("卡片属性配置: card v2id=" + std::to_string(v2) +
                               " has no row in 卡片属性配置补充表(老表) and is dropped");
        // A negative icon number is the tables' way of saying "no icon": its name matches no
        // picture and the fight shows none.
        for (int icon : row.Icon)
            if (icon >= 0 && !EnumToName(static_cast<EffectSpriteID>(icon)))
                problems.push_back("卡片属性配置: card v2id=" + std::to_string(v2) + " has icon number " +
                                   std::to_string(icon) + ", which is no card-effect picture");
    }
    for (const auto& [v1, card] : tables.ICardDatas()) {
        for (const CardEffectData& effect : card->cardEffectData) {
            // An unknown number goes into the set as well. That does not disturb the search for
            // unused effects, which looks up named members only.
            cardEffects.insert(effect.Effect);
            if (!EnumToName(effect.Effect))
                problems.push_back("卡片属性配置: card " + card->V2ID + " has unknown effect number " +
                                   std::to_string(static_cast<int>(effect.Effect)));
            // None stands for "no modifier", so it does not count as a use.
            if (effect.Modifier.Effect != EModifierEffect::None) modifierEffects.insert(effect.Modifier.Effect);
            if (!EnumToName(effect.Modifier.Effect))
                problems.push_back("卡片属性配置: card " + card->V2ID + " has unknown modifier effect number " +
                                   std::to_string(static_cast<int>(effect.Modifier.Effect)));
        }
        if (!EnumToName(card->eCardCategory))
            problems.push_back("卡片属性配置: card " + card->V2ID + " has unknown category " +
                               std::to_string(static_cast<int>(card->eCardCategory)));
    }
    // The opposite direction: each named effect must occur on some card. The two members skipped
    // here may go unused without a report.
    for (const auto& entry : EnumInfo<ECardEffect>::entries) {
        if (entry.value == ECardEffect::None || entry.value == ECardEffect::NOTHING1) continue;
        if (!cardEffects.count(entry.value))
            problems.push_back("卡片属性配置: no card uses the card effect " + std::string(entry.name));
    }
    for (const auto& entry : EnumInfo<EModifierEffect>::entries) {
        if (entry.value == EModifierEffect::None) continue;
        if (!modifierEffects.count(entry.value))
            problems.push_back("卡片属性配置: no card uses the modifier effect " + std::string(entry.name));
    }
}

void CheckBugs(const ConfigTables& tables, Problems& problems) {
    for (const auto& [v2, row] : tables.BugConfigV2()) {
        if (!tables.BugConfigV1().contains(v2))
            problems.push_back("虫子配置: bug v2id=" + std::to_string(v2) +
                               " has no row in 虫子配置补充表(老表) and is dropped");
        // A number that is no member of the enumeration is simply not found, so it is reported
        // like a destination without a row.
        for (int map : row.Maps)
            if (!tables.MapConfigV2().contains(static_cast<EDestinationName>(map)))
                problems.push_back("虫子配置: bug v2id=" + std::to_string(v2) + " lives at destination " +
                                   std::to_string(map) + ", which 地图配置表 does not hold");
        // A card is joined from both tables, so a number present in only one of them does not
        // count as a card.
        for (int card : row.CardDataIds)
            if (!tables.CardConfigV2().contains(card) || !tables.CardConfigV1().contains(card))
                problems.push_back("虫子配置: bug v2id=" + std::to_string(v2) + " lists card " + std::to_string(card) +
                                   ", which is no card");
        if (!EnumToName(static_cast<EBugRarity>(row.BugRarity)))
            problems.push_back("虫子配置: bug v2id=" + std::to_string(v2) + " has rarity " +
                               std::to_string(row.BugRarity) + " (1 to 5)");
        if (!EnumToName(static_cast<EBugType>(row.BugType)))
            problems.push_back("虫子配置: bug v2id=" + std::to_string(v2) + " has type " + std::to_string(row.BugType));
        // Negating <= instead of testing > makes an unordered comparison, such as one with NaN,
        // count as a problem too.
        if (!(row.SizeMin <= row.SizeMax))
            problems.push_back("虫子配置: bug v2id=" + std::to_string(v2) + " has SizeMin above SizeMax");
    }
    for (const auto& [v2, row] : tables.BugConfigV1()) {
        // An empty list needs its own message, since the loop below would pass over it silently.
        if (row.CatchData.empty())
            problems.push_back("虫子配置补充表(老表): bug " + row.BugSpeciesID + " has no catch distances");
        for (int group : row.CatchData)
            if (!tables.CatchDistanceDatas().contains(group))
                problems.push_back("虫子配置补充表(老表): bug " + row.BugSpeciesID + " uses catch group " +
                                   std::to_string(group) + ", which 捉虫数据表 does not hold");
    }
    for (const auto& [group, distance] : tables.CatchDistanceDatas()) {
        // Stays false for a group without zones, so an empty group is reported as well.
        bool catches = false;
        for (const CatchZoneData& zone : distance.Zones) catches = catches || zone.IsCatch;
        if (!catches) problems.push_back("捉虫数据表: catch group " + std::to_string(group) + " has no catching zone");
    }
}

void CheckShopAndMaps(const ConfigTables& tables, Problems& problems) {
    // InitShop accepts a table without data rows, so a missing piece of equipment does not stop
    // loading and has to be looked for here.
    for (const char* id : {"Boots", "Book", "Glass", "Net"})
        if (!tables.Shops().contains(id)) problems.push_back(std::string("商店表: no row for ") + id);
}

// An opponent's bug keeps to the individual values a caught bug of its rarity can have: a common
// bug with 6 would be stronger than any the player can ever own.
void CheckOpponentValues(const ConfigTables& tables, const std::string& who, const BugData& bug, Problems& problems) {
    // The V2 number is tried first, so a number known to both numberings is read as V2.
    const std::string* species = tables.SpeciesByV2().find(bug.BugsId);
    if (!species) species = tables.SpeciesByV1().find(bug.BugsId);
    if (!species) return;  // reported above
    const auto record = tables.BugsDict().find(*species);
    // Tests both that the species has an entry and that the entry holds a record. Without a record
    // there is no rarity to take a limit from.
    if (!record || !*record) return;
    const EBugRarity rarity = (*record)->BugRarity;
    const int max = BugsParams::GetIVMaxByRarity(rarity);
    const ::FightStats& ivs = bug.IVs();
    const std::pair<const char*, int> values[] = {{"strength", ivs.Strength}, {"defense", ivs.Defense}, {"energy", ivs.Energy}};
    for (const auto& [stat, value] : values) {
        // Both ends are allowed: 0 and the maximum itself pass. Each value is judged separately,
        // so one bug can yield up to three messages.
        if (value >= 0 && value <= max) continue;
        problems.push_back(who + "'s " + *species + " has a " + stat + " value of " + std::to_string(value) + ", outside 0 to " +
                           std::to_string(max) + " (the " + std::string(EnumToString(rarity)) + " maximum)");
    }
}

// A tournament opponent stands at most three levels above the level cap the player has on its day
// (the cap of the badges won on the ladder before it; after the ladder, of all its badges): the fight
// setup shows both teams' levels, and an opponent far above anything the player may own reads as
// unfair. Its strength comes from species and individual values instead.
constexpr int kOpponentLevelsAboveCap = 3;

// Works in two passes. The first follows the ladder and raises the badge level on the way; the
// second measures the post-game opponents against the level reached at the end, so it must not run
// earlier.
void CheckOpponentLevels(const ConfigTables& tables, Problems& problems) {
    int badge = 0;  // the badge level the player holds when meeting the next ladder opponent
    const auto check = [&](int id, const IOpponentData& opponent, int badgeLevel) {
        const int cap = BugsParams::LevelMaxForBadge(badgeLevel);
        // The margin is inclusive: with a cap of 10, a bug of level 13 passes and one of level 14
        // is reported.
        for (const BugDataPtr& bug : opponent.bugDatas)
            if (bug->Level() > cap + kOpponentLevelsAboveCap)
                problems.push_back("对手配置表: opponent " + std::to_string(id) + " has a bug of level " +
                                   std::to_string(bug->Level()) + ", more than " + std::to_string(kOpponentLevelsAboveCap) +
                                   " above the level cap " + std::to_string(cap) + " of badge level " +
                                   std::to_string(badgeLevel));
    };
    // Takes the order of this walk as the order in which the player meets the opponents, so moving
    // a row changes the cap it is measured against.
    for (const auto& [id, opponent] : tables.OpponentDatas()) {
        // Leaves out season opponents, whose SeasonRank is not 0, and the post-game ones, which
        // the second loop handles.
        if (!opponent || opponent->SeasonRank != 0 || id >= GameDataSetup::POST_GAME_FIRST_ID) continue;
        check(id, *opponent, badge);
        // Raised only after the check, because the player does not yet hold the badge this
        // opponent gives. If the first opponent rewards badge 1, it is measured at 0 and the next
        // one at 1. The maximum keeps an opponent with a lower reward from taking the level back
        // down.
        badge = std::max(badge, opponent->RewardBadge);
    }
    for (const auto& [id, opponent] : tables.OpponentDatas())
        if (opponent && opponent->SeasonRank == 0 && id >= GameDataSetup::POST_GAME_FIRST_ID) check(id, *opponent, badge);
}

void CheckOpponents(const ConfigTables& tables, Problems& problems) {
    for (const auto& [id, opponent] : tables.OpponentDatas()) {
        const std::string who = "对手配置表: opponent " + std::to_string(id);
        for (const BugDataPtr& bug : opponent->bugDatas) {
            // An opponent's bug may be given by either number, V2 or V1. This has to come before
            // CheckOpponentValues, which returns silently for an unknown species.
            if (!tables.SpeciesByV2().contains(bug->BugsId) && !tables.SpeciesByV1().contains(bug->BugsId))
                problems.push_back(who + " has bug number " + std::to_string(bug->BugsId) + ", which is no species");
            if (bug->Level() < 1) problems.push_back(who + " has a bug of level " + std::to_string(bug->Level()));
            CheckOpponentValues(tables, who, *bug, problems);
        }
        // Group 0 means the opponent has no dialogue at that point.
        for (int group : {opponent->DialogueTypeKeyStart, opponent->DialogueTypeKeyWin})
            if (group != 0 && !tables.GetDialogues(group))
                problems.push_back(who + " uses dialogue group " + std::to_string(group) + ", which 对话表 does not hold");
    }
}

// From rank 1, a player climbs one rank at a time up to the rank without a star limit. Every
// opponent rank a reachable rank draws from must hold an opponent.
void CheckSeasonRanks(const ConfigTables& tables, Problems& problems) {
    const auto& ranks = tables.SeasonRankConfigDict();
    // Without this message a missing first rank would go unnoticed, because the loop below would
    // end before its first step.
    if (!ranks.contains(1)) {
        problems.push_back("段位配置: no row for rank 1, where every player starts");
        return;
    }
    // Follows the climb, not the table: it ends at the first gap or at the rank without a star
    // limit. With ranks 1, 2 and 4, where 2 has a limit, the missing rank 3 is reported and rank 4
    // is not examined, as no player gets there.
    for (int rank = 1; const SeasonRankConfigPO* row = ranks.find(rank); ++rank) {
        if (row->MinRank > row->MaxRank)
            problems.push_back("段位配置: rank " + std::to_string(rank) + " matches from " +
                               std::to_string(row->MinRank) + " to " + std::to_string(row->MaxRank));
        // Both ends belong to the range, so 2 to 4 checks ranks 2, 3 and 4. A reversed range runs
        // no step and leaves only the message above.
        for (int k = row->MinRank; k <= row->MaxRank; ++k) {
            const std::vector<int>* opponents = tables.SeasonRankOpponentDict().find(k);
            if (!opponents || opponents->empty())
                problems.push_back("段位配置: rank " + std::to_string(rank) + " can draw opponent rank " +
                                   std::to_string(k) + ", which no opponent holds");
        }
        // This value marks a rank without a star limit, the top of the climb. The test comes after
        // the opponent check, so the top rank's own opponents are still covered, and before the
        // test for a next rank, which it does not need.
        if (row->StarMax == std::numeric_limits<int>::max()) break;
        if (!ranks.contains(rank + 1))
            problems.push_back("段位配置: rank " + std::to_string(rank) + " has a star limit but no rank " +
                               std::to_string(rank + 1) + " above it");
    }
}

}  // namespace

std::vector<std::string> DataCheck::Check(const ConfigTables& tables) {
    Problems problems;
    CheckDuplicateKeys(tables, problems);
    CheckLanguage(tables, problems);
    CheckCards(tables, problems);
    CheckCardTexts(tables, problems);
    CheckBugs(tables, problems);
    CheckShopAndMaps(tables, problems);
    // Moves each message out of the returned list, keeping the place of the destinations in the
    // report.
    for (std::string& problem : CheckDestinations(Destinations::All(), tables)) problems.push_back(std::move(problem));
    CheckOpponents(tables, problems);
    CheckOpponentLevels(tables, problems);
    CheckSeasonRanks(tables, problems);
    return problems;
}

std::vector<std::string> DataCheck::CheckDestinations(std::span<const DestinationInfo> destinations, const ConfigTables& tables) {
    Problems problems;
    for (const DestinationInfo& d : destinations) {
        const std::string name(d.name);
        int weights = 0;
        // Negative weights count as zero, so they cannot cancel positive ones: -5 and 5 add up to
        // 5, not 0.
        for (int w : d.weights) weights += std::max(0, w);
        if (weights <= 0)
            problems.push_back("destinations: " + name + " has no gacha weights (it would offer no species)");
        if (!tables.MapsDict().contains(d.id)) problems.push_back("地图配置表: no row for destination " + name);
        // The result points to a stored pointer, so the test below covers a missing key, an empty
        // entry and a missing language with one message.
        const auto text = tables.Languages().find(std::string(d.nameKey));
        if (!text || !*text || (*text)->English.empty() || (*text)->Chinese.empty())
            problems.push_back("语言表: destination " + name + "'s name '" + std::string(d.nameKey) +
                               "' is missing or lacks a language");
    }
    return problems;
}

std::vector<std::string> DataCheck::Run() {
    ConfigTables tables;
    // A failed load gives exactly one entry, the load error or a general text if there is none.
    // Checking half-filled tables would bury that cause under references that fail only because of
    // it.
    if (!tables.LoadAll()) return {tables.loadError() ? tables.loadError()->Message() : "配置表错误"};
    return Check(tables);
}
