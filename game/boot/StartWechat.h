#pragma once
// The start component of the WeChat mini-game host. The host has no login exchange in this
// build, so it does what StartNormal does.
#include "game/boot/IStart.h"

class StartWechat : public IStart {
public:
    void StartLogin() override;
};
