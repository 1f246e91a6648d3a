#pragma once
// Which fight setup the fight button reopens.
enum class EFightMode : int { None = 0, Normal = 1, Season = 2 };
