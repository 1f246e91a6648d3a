#pragma once
// The start component of a build without a host login: straight on to the main menu.
#include "game/boot/IStart.h"

class StartNormal : public IStart {
public:
    void StartLogin() override;
};
