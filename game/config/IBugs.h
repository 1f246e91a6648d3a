/*
 * Plain value record for one species; its own numbers and enum members start from defaults, so an
 * unfilled record reads as number 0, Bee and Common.
 */
#pragma once
// A bug species, joined from the bug table and its supplement.
#include <string>
#include <vector>

#include "game/bugs/EBugRarity.h"
#include "game/bugs/EBugType.h"
#include "game/bugs/ETerrariumSpotType.h"
#include "game/bugs/FightStats.h"
#include "game/config/CatchData.h"

struct IBugs {
    int Id = 0;  // V1 number
    int V2ID = 0;
    std::string BugSpeciesID;
    std::string DefaultName;
    std::string DefaultNameCN;
    std::string ScientificName;
    std::string ScientificNameCN;
    std::string Description;
    std::string DescriptionCN;
    EBugType BugType = EBugType::Bee;
    EBugRarity BugRarity = EBugRarity::Common;
    ::CatchData CatchData;
    int DayLocked = 0;
    float SizeMin = 0;
    float SizeMax = 0;
    ::FightStats FightStats;
    ETerrariumSpotType TerrariumSpotType = ETerrariumSpotType::None;
    bool IsTerrariumFighter = false;
    // ICardData::ID keeps this number as decimal text, so 12 here corresponds to "12" there.
    std::vector<int> CardDataIds;  // card V1 numbers

    IBugs Copy() const { return *this; }
};
