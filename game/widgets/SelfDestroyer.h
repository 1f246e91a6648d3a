#pragma once
// Lets an animation event remove the object it plays on.
#include "engine/core/Component.h"

class SelfDestroyer : public engine::Component {
public:
    void DestroySelf();
};
