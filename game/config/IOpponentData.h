#pragma once
// A computer opponent (table "对手配置表") with its team.
#include <string>
#include <vector>

#include "game/bugs/BugDataPtr.h"

struct IOpponentData {
    int Id = 0;
    std::string ProfileName;
    std::string ProfileNameCN;
    std::string Face;  // portrait name, "Face2"; the fight and the dialogues look it up
    int ProfileWins = 0;
    int ProfileRank = 0;
    int DialogueTypeKeyStart = 0;
    int DialogueTypeKeyWin = 0;
    bool IsBoss = false;
    int RewardMoney = 0;
    int RewardCandies = 0;
    int RewardBadge = 0;
    int SeasonRank = 0;
    std::vector<BugDataPtr> bugDatas;  // in table order

    IOpponentData Copy() const { return *this; }
};
