// Loaders of the piggy bank, daily reward, season rank and opponent tables.
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "game/bugs/BugData.h"
#include "game/config/ConfigTables.h"
#include "game/config/TableColumns.h"
#include "game/config/TableLimits.h"
#include "game/config/TableLoop.h"

using engine::Log;

// Loads the piggy bank levels, daily rewards, season ranks and opponents straight from their
// tables, with no join step. The first two become plain lists in row order, while ranks and
// opponents are keyed by id, and their repeated ids are logged and also collected in
// _duplicateKeys by table name. Loading opponents also groups their ids by season rank in
// _seasonRankOpponents. Each loader clears its own results first, so it can be run again, but
// after a failure the old data is gone.
bool ConfigTables::InitSummerPiggyBank() {
    _summerPiggyBankDatas.clear();
    auto table = OpenTable("夏日存钱罐配置表", FOLDER_NUMBERS);
    if (!table) return false;
    auto error = ForEachRow(*table, 2, [&](TableRow& row) {
        if (row.IsEmpty(0)) return;
        SummerPiggyBankData level{row.Int(0), row.Int(1), row.Int(2), row.Int(3)};
        if (!row.failed()) _summerPiggyBankDatas.push_back(level);
    });
    return error ? Fail(error) : true;
}

// Rewards are appended without a duplicate test, so two rows for the same kind both stay, in table
// order.
bool ConfigTables::InitDailySouvenirs() {
    _dailySouvenirsDatas.clear();
    auto table = OpenTable("每日奖励配置表", FOLDER_NUMBERS);
    if (!table) return false;
    auto error = ForEachRow(*table, 2, [&](TableRow& row) {
        if (row.IsEmpty(0)) return;
        DailySouvenirsData reward{row.Named<EDailySouvenirs>(0), row.Int(1), row.Int(2)};
        if (!row.failed()) _dailySouvenirsDatas.push_back(reward);
    });
    return error ? Fail(error) : true;
}

// Ranks load first, and if they fail the opponents are not touched and keep their earlier
// contents.
bool ConfigTables::InitOpponentDatas() { return LoadSeasonRanks() && LoadOpponents(); }

bool ConfigTables::LoadSeasonRanks() {
    _seasonRankConfigs.clear();
    // The collected duplicates are dropped together with the ranks; otherwise a second load would
    // add the same ids again.
    _duplicateKeys.erase("段位配置");
    auto table = OpenTable("段位配置", FOLDER_NUMBERS);
    if (!table) return false;
    auto error = ForEachRow(*table, 2, [&](TableRow& row) {
        if (row.IsEmpty(0)) return;
        // Rank ids start at 1, while the MinRank and MaxRank values below may also be 0.
        int id = row.IntIn(0, 1, TableLimits::kMaxSeasonRank);
        if (row.failed()) return;
        if (_seasonRankConfigs.contains(id)) {
            Log::Error("段位配置表--Key重复id=" + std::to_string(id));
            // The first row with this id stays in use. The repeated id is recorded and the load
            // goes on.
            _duplicateKeys["段位配置"].push_back(std::to_string(id));
            return;
        }
        SeasonRankConfigPO rank;
        rank.RankId = id;
        // No number of stars: the rank has no star limit.
        rank.StarMax = row.TryInt(2) ? row.IntIn(2, 0, TableLimits::kMaxStars) : std::numeric_limits<int>::max();
        rank.EntranceFee = row.Int(3);
        rank.RankReward = row.Str(4);
        rank.MinRank = row.IntIn(7, 0, TableLimits::kMaxSeasonRank);
        rank.MaxRank = row.IntIn(8, 0, TableLimits::kMaxSeasonRank);
        if (!row.failed()) _seasonRankConfigs.insert(id, std::move(rank));
    });
    return error ? Fail(error) : true;
}

bool ConfigTables::LoadOpponents() {
    _opponentDatas.clear();
    _duplicateKeys.erase("对手配置表");
    // Rows append to these lists, so without this a second load would list each opponent twice.
    _seasonRankOpponents.clear();
    auto table = OpenTable("对手配置表", FOLDER_NUMBERS);
    if (!table) return false;
    // Three lines come before the data, so fewer than four means no opponents. That counts as
    // success with empty maps, and it is decided before missing columns could raise an error.
    if (table->lines.size() < 4) return true;
    // Columns by their header names (the table's first line).
    TableColumns columns(*table);
    const int cId = columns["对手ID"], cName = columns["名称"], cNameCN = columns["中文名称"],
              cWins = columns["资料胜场"], cRank = columns["资料排名"], cBoss = columns["是否首领"],
              cDialogueStart = columns["开场对话组"], cDialogueWin = columns["胜利对话组"],
              cBugNames = columns["虫子昵称"], cBugNamesCN = columns["虫子中文昵称"], cFace = columns["头像(备注)"],
              cBugs = columns["虫子编号V1"], cLevels = columns["虫子等级"], cStrength = columns["力量个体值"],
              cDefense = columns["防御个体值"], cEnergy = columns["能量个体值"], cShiny = columns["闪光等级"],
              cRewards = columns["战斗奖励"], cBadge = columns["奖励徽章"], cSeasonRank = columns["赛季段位"];
    if (columns.error()) return Fail(columns.error());
    auto error = ForEachRow(*table, 3, [&](TableRow& row) {
        if (row.IsEmpty(cId) || row.IsEmpty(cBugs)) return;
        int id = row.Int(cId);
        if (row.failed()) return;
        // Tested before anything is stored, so an opponent id enters just one season rank list,
        // and only once.
        if (_opponentDatas.contains(id)) {
            Log::Error("InitOpponentDatas--OpponentDatas--Key重复oid=" + std::to_string(id));
            _duplicateKeys["对手配置表"].push_back(std::to_string(id));
            return;
        }
        auto opponent = std::make_shared<IOpponentData>();
        opponent->Id = id;
        opponent->ProfileName = row.Str(cName);
        opponent->ProfileNameCN = row.Str(cNameCN);
        opponent->Face = row.Str(cFace);
        opponent->ProfileWins = row.Int(cWins);
        opponent->ProfileRank = row.Int(cRank);
        opponent->IsBoss = row.Flag(cBoss);
        opponent->DialogueTypeKeyStart = row.Int(cDialogueStart);
        opponent->DialogueTypeKeyWin = row.Int(cDialogueWin);
        // Nicknames are optional and are left out of the length check below. With 3 bugs and 2
        // names, the third bug gets an empty name.
        std::vector<std::string> names = row.Strs(cBugNames);
        std::vector<std::string> namesCN = row.Strs(cBugNamesCN);
        std::vector<int> bugs = row.Ints(cBugs);
        std::vector<int> levels = row.Ints(cLevels);
        std::vector<int> strength = row.Ints(cStrength);
        std::vector<int> defense = row.Ints(cDefense);
        std::vector<int> energy = row.Ints(cEnergy);
        std::vector<int> shiny = row.Ints(cShiny);
        // Every per-bug list holds an item for each bug.
        const std::pair<int, const std::vector<int>*> lists[] = {
            {cLevels, &levels}, {cStrength, &strength}, {cDefense, &defense}, {cEnergy, &energy}, {cShiny, &shiny}};
        for (const auto& [col, list] : lists) row.RequireItems(col, list->size(), bugs.size());
        // One cell holds the whole reward expression, and the money and candy counts are each
        // taken from it by a separate call.
        std::string rewards = row.Str(cRewards);
        opponent->RewardMoney = ConfigHelper::GetRewardItemExpressionCount(rewards, RewardItemEnum::Money);
        opponent->RewardCandies = ConfigHelper::GetRewardItemExpressionCount(rewards, RewardItemEnum::Candy);
        opponent->RewardBadge = row.Int(cBadge);
        opponent->SeasonRank = row.Int(cSeasonRank);
        // This must stay ahead of the loop, which indexes the level, stat and shiny lists by bug
        // number and relies on the length check having passed.
        if (row.failed()) return;
        for (std::size_t j = 0; j < bugs.size(); ++j) {
            // Shiny-level item 0 is a plain bug; n > 0 a shiny bug of shiny level n - 1.
            bool isShiny = shiny[j] > 0;
            // The lower bound handles plain bugs: item 0 would give -1 and becomes 0, while item 3
            // gives shiny level 2.
            int shinyLevel = std::max(shiny[j] - 1, 0);
            opponent->bugDatas.push_back(std::make_shared<BugData>(
                bugs[j], levels[j], FightStats{strength[j], defense[j], energy[j]}, j < names.size() ? names[j] : "",
                j < namesCN.size() ? namesCN[j] : "", isShiny, shinyLevel));
        }
        // The rank is read before the next line moves the opponent into the map; swapping the two
        // would read through an emptied pointer.
        _seasonRankOpponents[opponent->SeasonRank].push_back(id);
        _opponentDatas.insert(id, std::move(opponent));
    });
    return error ? Fail(error) : true;
}
