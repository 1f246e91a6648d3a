#pragma once
// One rank of the season ladder (table "段位配置").
#include <string>

struct SeasonRankConfigPO {
    int RankId = 0;
    int StarMax = 0;  // 2147483647 when the table gives no number: no star limit
    int EntranceFee = 0;
    std::string RankReward;  // reward expression
    int MinRank = 0;
    int MaxRank = 0;
};
