#pragma once
// The five screens the map table swaps.
enum class ETableHUDScreen : int { Map = 0, Collection = 1, Terrarium = 2, FightSetup = 3, Shop = 4 };
