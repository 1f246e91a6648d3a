#pragma once
// What a press on the catch bar gives: the bug runs, the player steps closer, or it is caught.
enum class ECatchStatus : int { Miss = 0, Walk = 1, Catch = 2 };
