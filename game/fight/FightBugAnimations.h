#pragma once
// How a fight bug moves: leaning into the push ("Push"), braced and shaking while pushed back
// ("Pushed"), a lunge ("Attack1") or a hop ("Attack2") when it plays a card, and a tumble when
// its team is pushed out ("Lose"). The clips move the figure's "Body", so the figure itself stays
// where its team placed it.
#include "engine/core/AnimatorController.h"

class Bug;

class FightBugAnimations {
public:
    // The controller for a bug looking right (the player's side) or left (the opponent's).
    static engine::AnimatorControllerRef Controller(bool facingRight);
    // Gives a bug on the fight line its animator when its figure came without one, and makes
    // sure a shiny bug is seen even when its figure brings no shiny body of its own.
    static void Dress(Bug& bug, bool isLeftTeam);
};
