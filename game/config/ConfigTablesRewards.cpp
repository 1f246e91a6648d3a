// Loaders of the piggy bank, daily reward, season rank and opponent tables.
#include <limits>

#include "engine/core/Log.h"
#include "game/bugs/BugData.h"
#include "game/config/ConfigTables.h"
#include "game/config/TableLimits.h"
#include "game/config/TableLoop.h"

using engine::Log;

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

bool ConfigTables::InitOpponentDatas() { return LoadSeasonRanks() && LoadOpponents(); }

bool ConfigTables::LoadSeasonRanks() {
    _seasonRankConfigs.clear();
    auto table = OpenTable("段位配置", FOLDER_NUMBERS);
    if (!table) return false;
    auto error = ForEachRow(*table, 2, [&](TableRow& row) {
        if (row.IsEmpty(0)) return;
        int id = row.IntIn(0, 1, TableLimits::kMaxSeasonRank);
        if (row.failed()) return;
        if (_seasonRankConfigs.contains(id)) {
            Log::Error("段位配置表--Key重复id=" + std::to_string(id));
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
    _seasonRankOpponents.clear();
    auto table = OpenTable("对手配置表", FOLDER_NUMBERS);
    if (!table) return false;
    if (table->lines.size() < 4) return true;
    auto error = ForEachRow(*table, 3, [&](TableRow& row) {
        if (row.IsEmpty(0) || row.IsEmpty(14)) return;
        int id = row.Int(0);
        if (row.failed()) return;
        if (_opponentDatas.contains(id)) {
            Log::Error("InitOpponentDatas--OpponentDatas--Key重复oid=" + std::to_string(id));
            return;
        }
        auto opponent = std::make_shared<IOpponentData>();
        opponent->Id = id;
        opponent->ProfileName = row.Str(2);
        opponent->ProfileNameCN = row.Str(3);
        opponent->Face = row.Str(11);
        opponent->ProfileWins = row.Int(4);
        opponent->ProfileRank = row.Int(5);
        opponent->IsBoss = row.Flag(6);
        opponent->DialogueTypeKeyStart = row.Int(7);
        opponent->DialogueTypeKeyWin = row.Int(8);
        std::vector<std::string> names = row.Strs(9);
        std::vector<std::string> namesCN = row.Strs(10);
        std::vector<int> bugs = row.Ints(14);
        std::vector<int> levels = row.Ints(15);
        std::vector<int> strength = row.Ints(16);
        std::vector<int> defense = row.Ints(17);
        std::vector<int> energy = row.Ints(18);
        std::vector<int> shiny = row.Ints(19);
        for (int col = 15; col <= 19; ++col) {
            static constexpr int kBugListColumns = 5;
            const std::vector<int>* lists[kBugListColumns] = {&levels, &strength, &defense, &energy, &shiny};
            row.RequireItems(col, lists[col - 15]->size(), bugs.size());
        }
        std::string rewards = row.Str(20);
        opponent->RewardMoney = ConfigHelper::GetRewardItemExpressionCount(rewards, RewardItemEnum::Money);
        opponent->RewardCandies = ConfigHelper::GetRewardItemExpressionCount(rewards, RewardItemEnum::Candy);
        opponent->RewardBadge = row.Int(21);
        opponent->SeasonRank = row.Int(22);
        if (row.failed()) return;
        for (std::size_t j = 0; j < bugs.size(); ++j) {
            // Shiny-level item 0 is a plain bug; n > 0 a shiny bug of shiny level n - 1.
            bool isShiny = shiny[j] > 0;
            int shinyLevel = std::max(shiny[j] - 1, 0);
            opponent->bugDatas.push_back(std::make_shared<BugData>(
                bugs[j], levels[j], FightStats{strength[j], defense[j], energy[j]}, j < names.size() ? names[j] : "",
                j < namesCN.size() ? namesCN[j] : "", isShiny, shinyLevel));
        }
        _seasonRankOpponents[opponent->SeasonRank].push_back(id);
        _opponentDatas.insert(id, std::move(opponent));
    });
    return error ? Fail(error) : true;
}
