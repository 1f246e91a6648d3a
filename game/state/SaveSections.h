#pragma once
// The managers that own a part of the save, in the one order in which they are asked for their
// parts and read them back: settings, player data, bug registry, collection, tournament, season
// ladder, tutorial, platform rewards. The game state hands them to the save
// (SaveManager::SetSections, GameState.cpp), which names none of them.
#include <vector>

#include "game/persistence/MainSaveData.h"

struct BugSaveStamp;

class SaveSections {
public:
    // With `bugStamps`, the record's bug list is one an earlier snapshot filled and the stamps say
    // what it holds (CollectionManager::PrepareSaveData); they are brought up to date.
    static void Prepare(MainSaveData& record, std::vector<BugSaveStamp>* bugStamps = nullptr);
    static void Load();
};
