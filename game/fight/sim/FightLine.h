#pragma once
// The fight line's rules, for the fight scene and the fight simulation alike: where a team may
// stand, how fast the teams walk and push, and a team's knockback slide. Positions run from -1
// (the player's edge) to 1 (the opponent's); a team past its own edge has lost.
#include <optional>

#include "game/bugs/FightStats.h"

namespace FightLine {

// `position` for the team of side `isLeft`: a side under NoLose stays inside its own edge (and
// keeps the other team inside it), at 0.99.
float Clamp(float position, bool isLeft, bool ownNoLose, bool otherNoLose);
// How far a team walks towards the other in `dt` when they are not in contact.
float WalkStep(bool fast, float dt);
// How far the pusher drives both teams in `dt` when they are in contact.
float ContactStep(const FightStats& pushing, const FightStats& defending, bool slowPush, float dt);
// -1: the player's team is past its edge; 1: the opponent's is; 0: neither.
int Loser(float left, float right);

// One team's running knockback: a slide from where it was hit to `distance` further back, eased
// over the knockback time.
class Knockback {
public:
    void Start(float position, float distance, bool isLeft);
    void Stop() { _timer = 0; }
    float Timer() const { return _timer; }
    // One step of the slide: the position to move to, none when no slide runs. The last step
    // lands exactly on the target.
    std::optional<float> Step(float dt);

private:
    float _timer = 0;
    float _from = 0;
    float _to = 0;
};

}  // namespace FightLine
