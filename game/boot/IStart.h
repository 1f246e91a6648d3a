#pragma once
// Base of the start components: a host's login step, taken once every table is loaded.
#include "engine/core/Component.h"

class IStart : public engine::Component {
public:
    bool inited = false;  // set just before StartLogin
    virtual void StartLogin() {}
};
