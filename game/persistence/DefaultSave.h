#pragma once
// The save a new game starts from: installed as the main save on first start and by a reset.
#include "game/persistence/MainSaveData.h"

class DefaultSave {
public:
    // The record as the game ships it.
    static MainSaveData SaveData();
};
