// Step 5 of the loading: the card supplement, card and card-effect tables, joined into cards.
#include "engine/core/Log.h"
#include "game/config/ConfigTables.h"
#include "game/config/TableColumns.h"
#include "game/config/TableLoop.h"
#include "game/fight/EffectSpriteID.h"

using engine::Log;

namespace {

// Builds the cards by joining the V2 card table with its supplement and the effect visuals they
// refer to. InitCards loads the three tables into maps, then walks the V2 cards and turns numbers
// and names into enums and parallel lists into effect entries. Checks made while rows are read let
// the join index those lists and parse sound names without testing again. The finished cards are
// reachable by V1 id and by V2 id, both as text, and InitBugs depends on the V2 map.
template <class T>
T ItemOr(const std::vector<T>& list, std::size_t i, T fallback) {
    // Covers lists that may be shorter than the effect list: with one value 1.5 and fallback 0,
    // index 0 gives 1.5 and index 1 gives 0.
    return i < list.size() ? list[i] : fallback;
}

// Sound names are checked when the supplement row is read, so the join cannot meet a bad one.
std::optional<std::vector<ESoundName>> ParseSoundNames(std::string_view cell, std::string* badName) {
    // Either the whole cell is accepted or none of it: the first unknown name ends the parse and
    // the sounds found so far are dropped. Spaces around a name are ignored for the match, but
    // badName gets the item as it was before trimming. Callers that need no name pass null.
    std::vector<ESoundName> sounds;
    for (std::string_view item : TableText::Split(cell, "|")) {
        auto sound = EnumFromName<ESoundName>(TableText::Trim(item));
        if (!sound) {
            if (badName) *badName = std::string(item);
            return std::nullopt;
        }
        sounds.push_back(*sound);
    }
    return sounds;
}

}  // namespace

// The joined maps are cleared only once the three tables have loaded, so a table error leaves the
// earlier cards in place. An error during the join is different: it returns with the maps holding
// just the cards joined up to then.
bool ConfigTables::InitCards() {
    if (!LoadCardConfigV1() || !LoadCardConfigV2() || !LoadCardFX()) return false;
    _cardsByV1.clear();
    _cardsByV2.clear();
    for (const auto& [v2, card] : _cardConfigV2) {
        const CardConfigPOV1* supplement = _cardConfigV1.find(v2);
        // A V2 card without a supplement has no V1 id and is left out without an error; cards can
        // therefore be fewer than the rows of the V2 table.
        if (!supplement) continue;
        auto data = std::make_shared<ICardData>();
        data->ID = std::to_string(supplement->V1ID);
        data->V2ID = std::to_string(card.V2ID);
        data->Title = card.Title;
        data->TitleCN = card.TitleCN;
        data->Description = supplement->Description;
        data->DescriptionCN = supplement->DescriptionCN;
        data->eCardCategory = ConfigHelper::ParseEnum<ECardCategory>(card.ECardCategory);
        data->eAttackAnimation = EnumFromName<EAttackAnimation>(supplement->EAttackAnimation).value_or(EAttackAnimation::None);
        data->PauseDuration = supplement->PauseDuration;
        data->ShakeStrength = supplement->ShakeStrength;
        data->ShakeDuration = supplement->ShakeDuration;
        // No place for a bad name is needed, since LoadCardConfigV1 has already failed any row
        // whose sounds do not parse. A blank cell is allowed and leaves eSoundName at its default.
        if (!TableText::IsBlank(supplement->ESoundName)) data->eSoundName = ParseSoundNames(supplement->ESoundName, nullptr);
        for (int fx : supplement->CardFXData) {
            const CardFXData* effect = _cardFX.find(fx);
            // An unknown visual stops the whole load, unlike an unknown catch group in InitBugs,
            // which is logged and replaced by a default.
            if (!effect)
                return Fail(TableError{"卡片属性配置补充表(老表)", supplement->line,
                                       "卡片特效 " + std::to_string(fx) + " 在卡片特效表中不存在"});
            data->CardFXData.push_back(*effect);
        }
        data->ShouldOpponentOuch = card.ShouldOpponentOuch == 1;
        data->Cost = card.Cost;
        data->IsQuickCast = card.IsQuickCast == 1;
        // Item i of each list describes effect i. The lists indexed directly were checked with
        // RequireItems against the effect count in LoadCardConfigV2; a new list read this way
        // needs the same check. The two parameter lists and the icons were not checked, so they
        // are guarded: with 2 effects and one FloatParam1 value, the second effect gets 0.
        for (std::size_t i = 0; i < card.ECardEffect.size(); ++i) {
            CardEffectData effect;
            effect.Effect = ConfigHelper::ParseEnum<ECardEffect>(card.ECardEffect[i]);
            effect.IsOnOpponent = card.IsOnOpponent[i] == 1;
            effect.FloatParam1 = ItemOr(card.FloatParam1, i, 0.0f);
            effect.FloatParam2 = ItemOr(card.FloatParam2, i, 0.0f);
            effect.Modifier.Effect = ConfigHelper::ParseEnum<EModifierEffect>(card.EModifierEffect[i]);
            effect.Modifier.Stats = FightStats{card.Strength[i], card.Defense[i], card.Energy[i]};
            effect.Modifier.IsPermanent = card.IsPermanent[i] == 1;
            effect.Modifier.Duration = static_cast<float>(card.Duration[i]);
            // The icon number is stored as the name of its enum member. An effect beyond the end
            // of the icon list keeps the default iconName.
            if (i < card.Icon.size()) effect.Modifier.iconName = EnumToString(static_cast<EffectSpriteID>(card.Icon[i]));
            data->cardEffectData.push_back(std::move(effect));
        }
        // Two V2 cards can have supplements with the same V1 id, so the insert result is tested
        // here. The V2 key needs no test because _cardConfigV2 holds each V2 id once. Both maps
        // share one card object, so a change through one is seen through the other.
        if (!_cardsByV1.insert(data->ID, data))
            return Fail(TableError{"卡片属性配置补充表(老表)", supplement->line, "卡片编号 V1ID=" + data->ID + " 重复"});
        _cardsByV2.insert(data->V2ID, data);
    }
    return true;
}

// Rows are stored under the V2 id in column 16, the key InitCards joins on. A repeated V2 id is
// logged and the first row kept, while a bad cell fails the load.
bool ConfigTables::LoadCardConfigV1() {
    _cardConfigV1.clear();
    auto table = OpenTable("卡片属性配置补充表(老表)", FOLDER_OLD);
    if (!table) return false;
    auto error = ForEachRow(*table, 2, [&](TableRow& row) {
        if (row.IsEmpty(0) || row.IsEmpty(16)) return;
        int v2 = row.Int(16);
        if (row.failed()) return;
        if (_cardConfigV1.contains(v2)) {
            Log::Error("卡片配置信息补充表(老表)，v2id=" + std::to_string(v2) + " 重复");
            return;
        }
        CardConfigPOV1 card;
        card.V1ID = row.Int(0);
        card.Description = row.Str(3);
        card.DescriptionCN = row.Str(4);
        card.EAttackAnimation = row.NameOf<EAttackAnimation>(6);
        card.PauseDuration = row.Float(7);
        card.ShakeStrength = row.Float(8);
        card.ShakeDuration = row.Float(9);
        card.ESoundName = row.Str(10);
        std::string badSound;
        // The order matters: a row that has already failed keeps its first error, and a blank cell
        // means no sounds and is not parsed.
        if (!row.failed() && !TableText::IsBlank(card.ESoundName) && !ParseSoundNames(card.ESoundName, &badSound))
            row.Fail("列10 '" + badSound + "' 不是 ESoundName 的成员");
        card.CardFXData = row.Ints(11);
        card.V2ID = v2;
        // InitCards reports unknown visuals and repeated V1 ids after this table is closed, and
        // uses this number to point to the row.
        card.line = row.lineNumber();
        if (!row.failed()) _cardConfigV1.insert(v2, std::move(card));
    });
    return error ? Fail(error) : true;
}

// Reads the cards by header name, so columns may be moved in the table but not renamed. Flags stay
// plain integers here; InitCards compares them with 1.
bool ConfigTables::LoadCardConfigV2() {
    _cardConfigV2.clear();
    auto table = OpenTable("卡片属性配置", FOLDER_NUMBERS);
    if (!table) return false;
    // Columns by their header names (the table's first line).
    TableColumns columns(*table);
    const int cV2 = columns["卡片编号V2"], cRefFileName = columns["资源名"], cCost = columns["能量消耗"],
              cQuickCast = columns["快速施放"], cCategory = columns["卡片类别"], cOpponentOuch = columns["对方受击"],
              cOnOpponent = columns["效果作用于对方"], cEffect = columns["卡片效果"], cModifier = columns["修正效果"],
              cStrength = columns["力量"], cDefense = columns["防御"], cEnergy = columns["能量"],
              cPermanent = columns["是否永久"], cDuration = columns["持续时间"], cParam1 = columns["参数1"],
              cParam2 = columns["参数2"], cIcon = columns["图标"];
    if (columns.error()) return Fail(columns.error());
    auto error = ForEachRow(*table, 3, [&](TableRow& row) {
        if (row.IsEmpty(cV2)) return;
        int v2 = row.Int(cV2);
        if (row.failed()) return;
        if (_cardConfigV2.contains(v2)) {
            Log::Error("卡片属性配置表，v2id=" + std::to_string(v2) + " 重复");
            return;
        }
        CardConfigPOV2 card;
        card.V2ID = v2;
        card.RefFileName = row.Str(cRefFileName);
        card.Cost = row.Int(cCost);
        card.IsQuickCast = row.Int(cQuickCast);
        card.ECardCategory = row.Int(cCategory);
        card.ShouldOpponentOuch = row.Int(cOpponentOuch);
        card.IsOnOpponent = row.Ints(cOnOpponent);
        card.ECardEffect = row.Ints(cEffect);
        card.EModifierEffect = row.Ints(cModifier);
        card.Strength = row.Ints(cStrength);
        card.Defense = row.Ints(cDefense);
        card.Energy = row.Ints(cEnergy);
        card.IsPermanent = row.Ints(cPermanent);
        card.Duration = row.Ints(cDuration);
        card.FloatParam1 = row.Floats(cParam1);
        card.FloatParam2 = row.Floats(cParam2);
        card.Icon = row.Ints(cIcon);
        // The effect list sets the length the other lists must match. With 2 effects, a strength
        // cell holding one number fails the row, which is what lets InitCards read Strength[1]
        // without a bounds test.
        const std::size_t effects = card.ECardEffect.size();
        row.RequireItems(cOnOpponent, card.IsOnOpponent.size(), effects);
        row.RequireItems(cModifier, card.EModifierEffect.size(), effects);
        row.RequireItems(cStrength, card.Strength.size(), effects);
        row.RequireItems(cDefense, card.Defense.size(), effects);
        row.RequireItems(cEnergy, card.Energy.size(), effects);
        row.RequireItems(cPermanent, card.IsPermanent.size(), effects);
        row.RequireItems(cDuration, card.Duration.size(), effects);
        // Stops before the title lookup, so a row with bad cells is reported for those and not for
        // a missing title.
        if (row.failed()) return;
        auto title = LookupName(std::to_string(v2));
        if (!title) {
            row.Fail("卡片标题 " + std::to_string(v2) + " 在语言表中不存在");
            return;
        }
        card.Title = title->English;
        card.TitleCN = title->Chinese;
        card.line = row.lineNumber();
        _cardConfigV2.insert(v2, std::move(card));
    });
    return error ? Fail(error) : true;
}

// Loads the visuals that supplement rows refer to by id in column 11. It has to finish before the
// join in InitCards, which copies the entries into the cards.
bool ConfigTables::LoadCardFX() {
    _cardFX.clear();
    auto table = OpenTable("卡片特效表", FOLDER_OLD);
    if (!table) return false;
    auto error = ForEachRow(*table, 2, [&](TableRow& row) {
        if (row.IsEmpty(0)) return;
        int id = row.Int(0);
        if (row.failed()) return;
        if (_cardFX.contains(id)) {
            Log::Error("CardFXData表，fxid=" + std::to_string(id) + " 重复");
            return;
        }
        CardFXData fx{row.Named<EAttackFX>(1), row.Flag(2)};
        if (!row.failed()) _cardFX.insert(id, fx);
    });
    return error ? Fail(error) : true;
}
