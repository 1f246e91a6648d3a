#pragma once
// A row of the bug table ("虫子配置").
#include <string>
#include <vector>

struct BugConfigPOV2 {
    int V2ID = 0;
    std::string RefFileName;
    std::string DefaultName;  // language entry of the V2 number
    std::string DefaultNameCN;
    int BugType = 0;
    int BugRarity = 0;
    int Strength = 0;
    int Defense = 0;
    int Energy = 0;
    int DayLocked = 0;
    std::vector<int> Maps;  // EDestinationName numbers
    float SizeMin = 0;
    float SizeMax = 0;
    std::vector<int> CardDataIds;  // card V2 numbers
    int line = 0;
};
