#pragma once
// One level of the piggy bank (table "夏日存钱罐配置表").
struct SummerPiggyBankData {
    int _level = 0;
    int _coin_Rate = 0;
    int _up_Cost = 0;
    int _coin_Max = 0;
};
