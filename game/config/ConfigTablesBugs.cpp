// Step 6 of the loading: catch data, the bug supplement and bug tables joined into species, and
// the per-level candy costs and sell prices.
#include "engine/core/Log.h"
#include "game/config/ConfigTables.h"
#include "game/config/TableColumns.h"
#include "game/config/TableLimits.h"
#include "game/config/TableLoop.h"

using engine::Log;

// Builds the bug species from two bug tables, and fills the level-up candy cost and sell price
// maps. InitBugs runs five loaders in turn and stops at the first that fails, before it clears the
// joined maps, so a failed load leaves the earlier species in place. The loaders fill intermediate
// maps keyed by catch group, V2 id or level, and the join then walks the V2 bugs and finds each
// supplement by V2 id. Card references are resolved through _cardsByV2, so InitCards has to run
// first. InitMap later reads the two intermediate bug maps, so they must stay filled.
bool ConfigTables::InitBugs() {
    if (!LoadCatchData() || !LoadBugConfigV1() || !LoadBugConfigV2() ||
        !LoadRarityTable("虫子升级消耗糖果配置表", 2, _levelUpCosts) || !LoadRarityTable("虫子售价配置表", 1, _sellPrices))
        return false;
    _bugs.clear();
    _speciesByV1.clear();
    _speciesByV2.clear();
    for (const auto& [v2, bug] : _bugConfigV2) {
        // Both maps use the V2 id as key. A bug with no supplement row has no V1 id or species id,
        // so it is passed over without an error.
        const BugConfigPOV1* supplement = _bugConfigV1.find(v2);
        if (!supplement) continue;
        // Both duplicate tests come before anything is stored, so a rejected bug leaves no trace
        // in the three maps. The first bug to claim an id keeps it, and the load still succeeds.
        if (_speciesByV1.contains(supplement->V1ID)) {
            Log::Error("Bugs表，bugsId=" + std::to_string(supplement->V1ID) + " 重复");
            continue;
        }
        if (_bugs.contains(supplement->BugSpeciesID)) {
            Log::Error("Bugs表，BugSpeciesID=" + supplement->BugSpeciesID + " 重复");
            continue;
        }
        auto species = std::make_shared<IBugs>();
        species->Id = supplement->V1ID;
        species->V2ID = bug.V2ID;
        species->BugSpeciesID = supplement->BugSpeciesID;
        species->DefaultName = bug.DefaultName;
        species->DefaultNameCN = bug.DefaultNameCN;
        species->ScientificName = supplement->ScientificName;
        species->ScientificNameCN = supplement->ScientificNameCN;
        species->Description = supplement->Description;
        species->DescriptionCN = supplement->DescriptionCN;
        species->BugType = ConfigHelper::ParseEnum<EBugType>(bug.BugType);
        species->BugRarity = ConfigHelper::ParseEnum<EBugRarity>(bug.BugRarity);
        // Distances keeps the order and length of the supplement's group list. For groups 3, 9 and
        // 4 where 9 is unknown, the result has three entries with a default one in the middle, so
        // group 4 stays third.
        for (int group : supplement->CatchData) {
            if (const CatchDistanceData* distance = _catchGroups.find(group)) {
                species->CatchData.Distances.push_back(*distance);
            } else {
                Log::Error("Bugs表，GroupID=" + std::to_string(group) + " 在CatchData中不存在");
                species->CatchData.Distances.emplace_back();
            }
        }
        species->DayLocked = bug.DayLocked;
        species->SizeMin = bug.SizeMin;
        species->SizeMax = bug.SizeMax;
        species->FightStats = FightStats{bug.Strength, bug.Defense, bug.Energy};
        species->TerrariumSpotType =
            EnumFromName<ETerrariumSpotType>(supplement->ETerrariumSpotType).value_or(ETerrariumSpotType::None);
        // Only the number 1 means true here; 0, 2 or a negative number gives false.
        species->IsTerrariumFighter = supplement->IsTerrariumFighter == 1;
        // The bug table names cards by V2 id, while the species stores V1 ids. InitCards made the
        // card's ID with std::to_string from an int, so std::stoi can turn it back. An unknown
        // card adds 0 to keep the later cards in their positions.
        for (int cardV2 : bug.CardDataIds) {
            if (const auto* card = _cardsByV2.find(std::to_string(cardV2))) {
                species->CardDataIds.push_back(std::stoi((*card)->ID));
            } else {
                Log::Error("CardData表，CardId=" + std::to_string(cardV2) + " 在iCardDatas中不存在");
                species->CardDataIds.push_back(0);
            }
        }
        _speciesByV1.insert(species->Id, species->BugSpeciesID);
        _speciesByV2.insert(species->V2ID, species->BugSpeciesID);
        // The key is copied out first because the string lives inside the species, whose pointer
        // is moved away in the next call.
        std::string id = species->BugSpeciesID;
        _bugs.insert(std::move(id), std::move(species));
    }
    return true;
}

// Several rows make up one catch group: rows with the same id in column 0 each fill one zone. Only
// the first row of a group supplies its position (column 1) and its zone count (column 5); later
// rows' values there are not read.
bool ConfigTables::LoadCatchData() {
    _catchGroups.clear();
    auto table = OpenTable("捉虫数据表", FOLDER_OLD);
    if (!table) return false;
    auto error = ForEachRow(*table, 2, [&](TableRow& row) {
        if (row.IsEmpty(0)) return;
        int id = row.Int(0);
        if (row.failed()) return;
        CatchDistanceData* group = _catchGroups.find(id);
        if (!group) {
            CatchDistanceData created;
            created.DistancePosition = row.Int(1);
            // The count is range-checked and the row tested for failure before resize, so a
            // rejected number cannot set the size of the list.
            int zoneCount = row.IntIn(5, 0, TableLimits::kMaxCatchZones);
            if (row.failed()) return;
            created.Zones.resize(static_cast<std::size_t>(zoneCount));
            _catchGroups.insert(id, std::move(created));
            // The new group was moved into the map, so it is looked up again to write the zone
            // into the stored copy.
            group = _catchGroups.find(id);
        }
        int index = row.Int(6);
        CatchZoneData zone{row.Flag(2), row.Float(3), row.Float(4)};
        if (row.failed()) return;
        // Zone indexes start at 0: a group created with 3 zones accepts 0, 1 and 2, and index 3
        // fails the row. Rows may come in any order within a group, a repeated index overwrites
        // the earlier zone, and a zone with no row keeps its default values.
        if (index < 0 || static_cast<std::size_t>(index) >= group->Zones.size()) {
            row.Fail("区域序号 " + std::to_string(index) + " 超出本组的 " + std::to_string(group->Zones.size()) + " 个区域");
            return;
        }
        group->Zones[static_cast<std::size_t>(index)] = zone;
    });
    return error ? Fail(error) : true;
}

// Stores the supplement rows under the V2 id from column 20, not under their own V1 id in column
// 0, because the joins in InitBugs and InitMap start from V2 bugs.
bool ConfigTables::LoadBugConfigV1() {
    _bugConfigV1.clear();
    auto table = OpenTable("虫子配置补充表(老表)", FOLDER_OLD);
    if (!table) return false;
    auto error = ForEachRow(*table, 2, [&](TableRow& row) {
        // Rows lacking the V1 id, the species id or the V2 id cannot be joined and are skipped,
        // not reported.
        if (row.IsEmpty(0) || row.IsEmpty(1) || row.IsEmpty(20)) return;
        int v2 = row.Int(20);
        if (row.failed()) return;
        if (_bugConfigV1.contains(v2)) {
            Log::Error("虫子配置补充表(老表)，v2id=" + std::to_string(v2) + " 重复");
            return;
        }
        BugConfigPOV1 bug;
        bug.V1ID = row.Int(0);
        bug.BugSpeciesID = row.Str(1);
        bug.ScientificName = row.Str(4);
        bug.ScientificNameCN = row.Str(5);
        bug.Description = row.Str(6);
        bug.DescriptionCN = row.Str(7);
        bug.CatchData = row.Ints(10);
        bug.ETerrariumSpotType = row.NameOf<ETerrariumSpotType>(17);
        bug.IsTerrariumFighter = row.Int(18);
        bug.V2ID = v2;
        bug.line = row.lineNumber();
        // Failure is tested once after the cells are read, so a row with a bad cell is not stored
        // half filled.
        if (!row.failed()) _bugConfigV1.insert(v2, std::move(bug));
    });
    return error ? Fail(error) : true;
}

bool ConfigTables::LoadBugConfigV2() {
    _bugConfigV2.clear();
    auto table = OpenTable("虫子配置", FOLDER_NUMBERS);
    if (!table) return false;
    // Columns by their header names (the table's first line).
    TableColumns columns(*table);
    const int cV2 = columns["虫子编号V2"], cRefFileName = columns["资源名"], cType = columns["类型"],
              cRarity = columns["稀有度"], cStrength = columns["力量"], cDefense = columns["防御"],
              cEnergy = columns["能量"], cDayLocked = columns["解锁天数"], cMaps = columns["出没地点"],
              cSizeMin = columns["最小尺寸"], cSizeMax = columns["最大尺寸"], cCards = columns["卡片"];
    // One check covers the lookups above, and it has to come before the rows are read with these
    // column numbers.
    if (columns.error()) return Fail(columns.error());
    auto error = ForEachRow(*table, 3, [&](TableRow& row) {
        if (row.IsEmpty(cV2)) return;
        int v2 = row.Int(cV2);
        if (row.failed()) return;
        if (_bugConfigV2.contains(v2)) {
            Log::Error("虫子配置，v2id=" + std::to_string(v2) + " 重复");
            return;
        }
        BugConfigPOV2 bug;
        bug.V2ID = v2;
        bug.RefFileName = row.Str(cRefFileName);
        bug.BugType = row.Int(cType);
        bug.BugRarity = row.Int(cRarity);
        bug.Strength = row.Int(cStrength);
        bug.Defense = row.Int(cDefense);
        bug.Energy = row.Int(cEnergy);
        bug.DayLocked = row.Int(cDayLocked);
        bug.Maps = row.Ints(cMaps);
        bug.SizeMin = row.Float(cSizeMin);
        bug.SizeMax = row.Float(cSizeMax);
        // Both 0 and kMaxBugSize are accepted. The failed() test keeps a size error from being
        // raised on a row that already has one, so the minimum is reported ahead of the maximum.
        for (float size : {bug.SizeMin, bug.SizeMax})
            if (!row.failed() && (size < 0 || size > TableLimits::kMaxBugSize))
                row.Fail("体型 " + std::to_string(size) + " 超出范围 0 到 " + std::to_string(TableLimits::kMaxBugSize));
        bug.CardDataIds = row.Ints(cCards);
        if (row.failed()) return;
        // Display names come from the language table, with the V2 id as text for key; a bug
        // without an entry there fails the row.
        auto name = LookupName(std::to_string(v2));
        if (!name) {
            row.Fail("虫子名称 " + std::to_string(v2) + " 在语言表中不存在");
            return;
        }
        bug.DefaultName = name->English;
        bug.DefaultNameCN = name->Chinese;
        // Kept so that InitMap can point to this row when its join fails, long after the table was
        // read.
        bug.line = row.lineNumber();
        _bugConfigV2.insert(v2, std::move(bug));
    });
    return error ? Fail(error) : true;
}

// Serves both per-level tables, which differ in their name, header line count and target map.
// Column 0 is the level and columns 1 to 5 are its values: a row 4, 10, 20, 30, 40, 50 is stored
// under key 4 with the level repeated as the first field. A repeated level is logged and the first
// row stays.
bool ConfigTables::LoadRarityTable(std::string_view name, int headerLines, OrderedMap<int, RarityInt>& levels) {
    levels.clear();
    auto table = OpenTable(name, FOLDER_NUMBERS);
    if (!table) return false;
    auto error = ForEachRow(*table, static_cast<std::size_t>(headerLines), [&](TableRow& row) {
        if (row.IsEmpty(0) || row.IsEmpty(1)) return;
        int level = row.Int(0);
        if (row.failed()) return;
        if (levels.contains(level)) {
            Log::Error(std::string(name) + "，level=" + std::to_string(level) + " 重复");
            return;
        }
        RarityInt values{level, row.Int(1), row.Int(2), row.Int(3), row.Int(4), row.Int(5)};
        if (!row.failed()) levels.insert(level, values);
    });
    return error ? Fail(error) : true;
}
