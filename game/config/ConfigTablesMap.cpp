// Step 7 of the loading: the destinations and the species found at each.
#include "engine/core/Log.h"
#include "game/config/ConfigTables.h"
#include "game/config/TableLimits.h"
#include "game/config/TableLoop.h"

using engine::Log;

bool ConfigTables::InitMap() {
    if (!LoadMapConfig()) return false;

    _mapBugs.clear();
    for (const auto& [v2, bug] : _bugConfigV2) {
        if (bug.Maps.empty()) continue;
        const BugConfigPOV1* supplement = _bugConfigV1.find(v2);
        if (!supplement)
            return Fail(TableError{"虫子配置", bug.line,
                                   "虫子 " + std::to_string(v2) + " 有地图却没有补充表(老表)的行"});
        for (int map : bug.Maps) _mapBugs[ConfigHelper::ParseEnum<EDestinationName>(map)].push_back(supplement->V1ID);
    }

    _maps.clear();
    for (const auto& [id, config] : _mapConfigV2) {
        std::string memberName = EnumToString(id);
        auto name = LookupName(memberName);
        if (!name)
            return Fail(TableError{"地图配置表", config.line, "目的地名称 " + memberName + " 在语言表中不存在"});
        const std::vector<int>* bugIds = _mapBugs.find(id);
        if (!bugIds) return Fail(TableError{"地图配置表", config.line, "目的地 " + memberName + " 没有任何虫子"});
        auto map = std::make_shared<IMap>();
        map->Id = id;
        map->Name = name->English;
        map->NameCN = name->Chinese;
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
    auto error = ForEachRow(*table, 2, [&](TableRow& row) {
        if (row.IsEmpty(0)) return;
        int number = row.Int(0);
        if (row.failed()) return;
        auto id = ConfigHelper::ParseEnum<EDestinationName>(number);
        if (_mapConfigV2.contains(id)) {
            Log::Error("地图配置表，eDestinationName=" + EnumToString(id) + " 重复");
            return;
        }
        MapConfigPOV2 map;
        map.V2ID = id;
        map.Name = row.Str(1);
        map.NameCN = row.Str(2);
        map.RequiredBootLevel = row.Int(3);
        map.LevelMin = row.IntIn(4, 0, TableLimits::kMaxBugLevel);
        map.LevelMax = row.IntIn(5, 0, TableLimits::kMaxBugLevel);
        map.TicketCost = row.Int(6);
        map.TicketExchange = row.Int(7);
        map.ShouldMove = row.Int(8);
        map.ShouldShrink = row.Int(9);
        map.ShouldFade = row.Int(10);
        map.EDestinationName = row.Str(11);
        map.ETicket = row.NameOf<ETicket>(12);
        map.MusicName = row.NameOf<EMusicName>(13);
        map.AdTicketMax = row.Int(14);
        map.AdTicketInterval = row.Float(15);
        map.line = row.lineNumber();
        if (!row.failed()) _mapConfigV2.insert(id, std::move(map));
    });
    return error ? Fail(error) : true;
}
