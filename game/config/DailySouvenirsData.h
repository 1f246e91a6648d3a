#pragma once
// One daily reward (table "每日奖励配置表").
#include "game/economy/EDailySouvenirs.h"

struct DailySouvenirsData {
    EDailySouvenirs _ID = EDailySouvenirs::Forest_Ticket;
    int _Reward_Value = 0;
    int _Reward_Type = 0;
};
