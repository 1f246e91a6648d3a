#pragma once
// The capture tuning that decides shiny bugs: the book and day bonuses and the countdown range.
struct ShinyTuning {
    int EquipmentBonusLevel = 5;
    float BonusShinyChance = 0.00390625f;  // 1/256
    int BonusShinyDay = 25;
    int MaxShinyWait = 256;
    int FirstShinyMin = 40;
    int FirstShinyMax = 140;
};
