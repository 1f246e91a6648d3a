#pragma once
// A row of the card supplement table ("卡片属性配置补充表(老表)"), joined by V2ID.
#include <string>
#include <vector>

struct CardConfigPOV1 {
    int V1ID = 0;
    std::string Description;
    std::string DescriptionCN;
    std::string EAttackAnimation;  // member name
    float PauseDuration = 0;
    float ShakeStrength = 0;
    float ShakeDuration = 0;
    std::string ESoundName;        // member names separated by "|"; may be blank
    std::vector<int> CardFXData;   // numbers in "卡片特效表"
    int V2ID = 0;
    int line = 0;                  // line of the row in its table, for messages
};
