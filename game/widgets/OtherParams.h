#pragma once
// The shop's candy and honey prices, as the game configuration sets them.
#include "game/core/SingletonMultiScene.h"

class OtherParams : public SingletonMultiScene<OtherParams> {
public:
    static int CostCandies();  // money per candy purchase
    static int CandiesNum();   // candies per purchase
    static int CostHoney();
    static int HoneyNum();     // honey per purchase

};
