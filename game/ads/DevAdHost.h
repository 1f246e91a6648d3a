#pragma once
// The development stand-in for the advertisement host: a rewarded request shows a clearly
// labelled placeholder advertisement for a few seconds of real time and then reports the reward
// back to the component; an interstitial shows briefly and reports nothing. Setting the
// environment value BUGSUMMER_DEV_ADS to "off" leaves the component without a host, so requests
// are dropped as on a device without one.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/IAdHost.h"

class SDK;
class DevAdScreen;

class DevAdHost : public IAdHost {
public:
    static constexpr float REWARD_SECONDS = 3.0f;
    static constexpr float INTERSTITIAL_SECONDS = 1.0f;

    // The host for `sdk`, or null when the setting switches the development host off.
    static std::unique_ptr<IAdHost> Open(SDK& sdk);
    static bool Enabled();

    explicit DevAdHost(DevAdScreen* screen);
    void CallStatic(std::string_view method, std::optional<bool> argument) override;

private:
    engine::Ref<DevAdScreen> _screen;
};
