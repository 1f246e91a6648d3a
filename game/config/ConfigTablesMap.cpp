// Step 7 of the loading: the destinations and the species found at each.
#include "engine/core/Log.h"
#include "game/config/ConfigTables.h"
#include "game/config/TableColumns.h"
#include "game/config/TableLimits.h"
#include "game/config/TableLoop.h"

using engine::Log;

// Builds the destinations, each with the V1 ids of the bugs found there. InitMap loads the
// destination table, turns the bugs' lists of maps round into a list of bugs per destination, and
// then joins the two. The bug lists come from _bugConfigV1 and _bugConfigV2, which InitBugs fills,
// so that step must come first. A missing supplement, name or bug list ends the load with an error
// that points to the table row.
bool ConfigTables::InitMap() {
    if (!LoadMapConfig()) return false;

    _mapBugs.clear();
    for (const auto& [v2, bug] : _bugConfigV2) {
        // Bugs that appear nowhere are skipped before the supplement test, so a missing supplement
        // is an error only for a bug that has maps.
        if (bug.Maps.empty()) continue;
        const BugConfigPOV1* supplement = _bugConfigV1.find(v2);
        if (!supplement)
            return Fail(TableError{"虫子配置", bug.line,
                                   "虫子 " + std::to_string(v2) + " 有地图却没有补充表(老表)的行"});
        // A bug with V1 id 7 and maps 1 and 2 is added to both destinations' lists. The first bug
        // of a destination creates its list.
        for (int map : bug.Maps) _mapBugs[ConfigHelper::ParseEnum<EDestinationName>(map)].push_back(supplement->V1ID);
    }

    // Cleared only after the bug lists are complete, so an error up to this point leaves the
    // earlier destinations in place.
    _maps.clear();
    for (const auto& [id, config] : _mapConfigV2) {
        // The language table is searched by the enum member's name. The name columns of the
        // destination table are not used for the displayed names.
        std::string memberName = EnumToString(id);
        auto name = LookupName(memberName);
        if (!name)
            return Fail(TableError{"地图配置表", config.line, "目的地名称 " + memberName + " 在语言表中不存在"});
        const std::vector<int>* bugIds = _mapBugs.find(id);
        // A destination needs at least one bug; an empty one stops the load.
        if (!bugIds) return Fail(TableError{"地图配置表", config.line, "目的地 " + memberName + " 没有任何虫子"});
        auto map = std::make_shared<IMap>();
        map->Id = id;
        map->Name = name->English;
        map->NameCN = name->Chinese;
        // A ticket name that matches no member falls back to FarmTicket, and an unknown music name
        // below to None.
        map->TicketType = EnumFromName<ETicket>(config.ETicket).value_or(ETicket::FarmTicket);
        map->TicketCost = config.TicketCost;
        map->TicketExchange = config.TicketExchange;
        map->RequiredBootLevel = config.RequiredBootLevel;
        map->MusicName = EnumFromName<EMusicName>(config.MusicName).value_or(EMusicName::None);
        map->LevelMin = config.LevelMin;
        map->LevelMax = config.LevelMax;
        map->ShouldMove = config.ShouldMove;
        map->ShouldShrink = config.ShouldShrink;
        map->ShouldFade = config.ShouldFade;
        map->BugIds = *bugIds;
        map->AdTicketMax = config.AdTicketMax;
        map->AdTicketInterval = config.AdTicketInterval;
        _maps.insert(id, std::move(map));
    }
    return true;
}

bool ConfigTables::LoadMapConfig() {
    _mapConfigV2.clear();
    auto table = OpenTable("地图配置表", FOLDER_NUMBERS);
    if (!table) return false;
    // Columns by their header names (the table's first line).
    TableColumns columns(*table);
    const int cId = columns["地点编号"], cName = columns["名称(备注)"], cNameCN = columns["中文名(备注)"],
              cBoots = columns["所需靴子等级"], cLevelMin = columns["虫子最低等级"], cLevelMax = columns["虫子最高等级"],
              cTicketCost = columns["每次消耗门票"], cTicketExchange = columns["门票兑换价格"],
              cMove = columns["区域移动"], cShrink = columns["区域缩放"], cFade = columns["区域闪现"],
              cDestination = columns["地点枚举(备注)"], cTicket = columns["门票类型"], cMusic = columns["环境音"],
              cAdTicketMax = columns["广告门票上限"], cAdTicketInterval = columns["广告冷却(小时)"];
    if (columns.error()) return Fail(columns.error());
    auto error = ForEachRow(*table, 2, [&](TableRow& row) {
        if (row.IsEmpty(cId)) return;
        int number = row.Int(cId);
        if (row.failed()) return;
        // The number becomes an enum value before the duplicate test, so rows are compared by
        // destination. The first row for a destination wins and later ones are logged.
        auto id = ConfigHelper::ParseEnum<EDestinationName>(number);
        if (_mapConfigV2.contains(id)) {
            Log::Error("地图配置表，eDestinationName=" + EnumToString(id) + " 重复");
            return;
        }
        MapConfigPOV2 map;
        map.V2ID = id;
        map.Name = row.Str(cName);
        map.NameCN = row.Str(cNameCN);
        map.RequiredBootLevel = row.Int(cBoots);
        // Each level limit is checked by itself against 0 to kMaxBugLevel, with both ends allowed.
        map.LevelMin = row.IntIn(cLevelMin, 0, TableLimits::kMaxBugLevel);
        map.LevelMax = row.IntIn(cLevelMax, 0, TableLimits::kMaxBugLevel);
        map.TicketCost = row.Int(cTicketCost);
        map.TicketExchange = row.Int(cTicketExchange);
        map.ShouldMove = row.Int(cMove);
        map.ShouldShrink = row.Int(cShrink);
        map.ShouldFade = row.Int(cFade);
        map.EDestinationName = row.Str(cDestination);
        // Ticket and music are kept as names here and become enum values in InitMap.
        map.ETicket = row.NameOf<ETicket>(cTicket);
        map.MusicName = row.NameOf<EMusicName>(cMusic);
        map.AdTicketMax = row.Int(cAdTicketMax);
        map.AdTicketInterval = row.Float(cAdTicketInterval);
        map.line = row.lineNumber();
        if (!row.failed()) _mapConfigV2.insert(id, std::move(map));
    });
    return error ? Fail(error) : true;
}
