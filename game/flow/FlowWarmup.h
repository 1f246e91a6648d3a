#pragma once
// Placed in the loading scene: while the loading screen shows, makes the clips the first menu and
// the first curtain play (the menu's music and ambiance, the curtain's and the buttons' sounds),
// which are otherwise synthesized in the middle of the main menu's first frame.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

class FlowWarmup : public engine::Component {
public:
    bool Done() const { return _done; }

protected:
    void Start() override;

private:
    engine::Coroutine Warm();
    bool _done = false;
};
