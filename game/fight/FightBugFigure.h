#pragma once
// The fight figure of a bug whose species brings no figure template of its own: the species'
// drawn picture in its normal and its shiny look, a contact point and the effect holders, wired
// to a Bug component.
#include "game/bugs/BugData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class FightBugFigure {
public:
    // `faceLeft` for the right team, whose bugs look towards the left.
    static engine::GameObject* Build(const BugDataPtr& bug, engine::Transform* parent, bool faceLeft = false);
};
