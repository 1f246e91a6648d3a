#pragma once
// The managers that own a part of the save, in the one order in which they are asked for their
// parts and read them back: settings, player data, bug registry, collection, tournament, season
// ladder, tutorial, platform rewards.
#include "game/persistence/MainSaveData.h"

class SaveSections {
public:
    static void Prepare(MainSaveData& record);
    static void Load();
};
