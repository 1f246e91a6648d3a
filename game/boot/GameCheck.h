#pragma once
// Placed in every scene but the loading scene: a process that did not start in the loading scene
// is sent back to it, so no scene runs without the tables.
#include "engine/core/Component.h"

class GameCheck : public engine::Component {
public:

protected:
    void Awake() override;
};
