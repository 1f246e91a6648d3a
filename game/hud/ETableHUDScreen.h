#pragma once
// The screens the map table swaps, as the HUD's moves name them; Other is a registered screen
// reached by the HUD's generic move (TableHUDManager::CurrentPanel names it).
enum class ETableHUDScreen : int { Map = 0, Collection = 1, Terrarium = 2, FightSetup = 3, Shop = 4, Other = 5 };
