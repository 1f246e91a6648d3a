#pragma once
// Turns what the fight tells (FightEvents) into what the fight scene shows and plays: the card
// views of the hand and the table, the head-up display (energy, decks, push, modifier icons, faces),
// the screen shake, the bugs' animations, the card effects' FX, the sounds, the achievements the
// fight checks and the end screens.
#include <vector>

#include "game/fight/sim/FightEvent.h"

namespace FightPresenter {

void Present(const FightEvent& event);
void Present(const std::vector<FightEvent>& events);

}  // namespace FightPresenter
