#pragma once
// The start component of the BiliBili mini-game host; no login exchange, as StartNormal.
#include "engine/core/Ref.h"
#include "game/boot/IStart.h"

class StartLoading;

class StartBiliBili : public IStart {
public:
    engine::Ref<StartLoading> startLoading;  // set in the scene; not used by the login
    void StartLogin() override;
};
