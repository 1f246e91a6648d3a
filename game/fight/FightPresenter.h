#pragma once
// Turns the fight rules' events into what the fight scene shows and plays: the screen shake, the
// hurt faces, the bugs' attack and lose animations, the card effects' FX, the sounds and the
// modifier icons (with the modifier achievement). Events the managers tell their displays about
// themselves (cards, energy, the push, the end) pass through untouched.
#include <vector>

#include "game/fight/sim/FightEvent.h"

namespace FightPresenter {

void Present(const FightEvent& event);
void Present(const std::vector<FightEvent>& events);

}  // namespace FightPresenter
