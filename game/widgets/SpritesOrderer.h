#pragma once
// Moves a whole group of world pictures forward or back in the drawing order at once.
// No scene of the game reorders a group today, so nothing adds one; it is kept as the widget set's
// tool for it.
#include "engine/core/Component.h"

class SpritesOrderer : public engine::Component {
public:
    int Delta = 0;

    // Adds `delta` to Delta and to the order of every sprite renderer on and below this object,
    // hidden ones included.
    void ChangeSpritesOrder(int delta);

};
