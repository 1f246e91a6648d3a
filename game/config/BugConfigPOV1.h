#pragma once
// A row of the bug supplement table ("虫子配置补充表(老表)"), joined by V2ID.
#include <string>
#include <vector>

struct BugConfigPOV1 {
    int V1ID = 0;
    std::string BugSpeciesID;
    std::string ScientificName;
    std::string ScientificNameCN;
    std::string Description;
    std::string DescriptionCN;
    std::vector<int> CatchData;  // catch group numbers
    std::string ETerrariumSpotType;  // member name
    int IsTerrariumFighter = 0;
    int V2ID = 0;
    int line = 0;
};
