#pragma once
// One piece of equipment of the shop (table "商店表").
#include <string>
#include <vector>

#include "game/economy/EPlayerEquipment.h"

struct IShop {
    std::string Id;  // "Boots", "Book", "Glass", "Net"
    EPlayerEquipment Type = EPlayerEquipment::Boots;
    std::string Name;
    std::string NameCN;
    std::string Description;
    std::string DescriptionCN;
    std::vector<std::string> LevelUpDescriptions;  // one per level step
    std::vector<std::string> LevelUpDescriptionsCN;
    std::string MaxLevelDescription;
    std::string MaxLevelDescriptionCN;
    std::vector<int> LevelUpCosts;  // one price per level step

    IShop Copy() const { return *this; }
};
