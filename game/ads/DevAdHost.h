#pragma once
// The development stand-in for the advertisement host: a rewarded request shows a clearly
// labelled placeholder advertisement for a few seconds of real time and then reports the reward
// back to the component; an interstitial shows briefly and reports nothing.
// A desktop has no advertisement host, so the program runs without one unless --dev-ads asks for
// this stand-in (App sets that for its run); tests and tools that never say get the stand-in. The
// environment value BUGSUMMER_DEV_ADS ("on" or "off") overrides both. Without a host requests are
// dropped as on a device without one, and rewarded-only buttons hide (AdsBridge::CanShowRewarded).
#include <memory>
#include <optional>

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
    // The run's choice; nullopt goes back to the default (on).
    static void SetEnabled(std::optional<bool> enabled);

    explicit DevAdHost(DevAdScreen* screen);
    void CallStatic(std::string_view method, std::optional<bool> argument) override;

private:
    engine::Ref<DevAdScreen> _screen;
};
