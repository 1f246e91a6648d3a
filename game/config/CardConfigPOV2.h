#pragma once
// A row of the card table ("卡片属性配置"): one list item per effect of the card.
#include <string>
#include <vector>

struct CardConfigPOV2 {
    int V2ID = 0;
    std::string RefFileName;
    std::string Title;    // language entry of the V2 number
    std::string TitleCN;
    int Cost = 0;
    int IsQuickCast = 0;
    int ECardCategory = 0;
    int ShouldOpponentOuch = 0;
    std::vector<int> IsOnOpponent;
    std::vector<int> ECardEffect;
    std::vector<int> EModifierEffect;
    std::vector<int> Strength;
    std::vector<int> Defense;
    std::vector<int> Energy;
    std::vector<int> IsPermanent;
    std::vector<int> Duration;
    std::vector<float> FloatParam1;
    std::vector<float> FloatParam2;
    std::vector<int> Icon;  // EffectSpriteID numbers
    int line = 0;
};
