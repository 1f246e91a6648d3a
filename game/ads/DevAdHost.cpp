/*
 * Decides whether the development host is on and, if so, builds its screen and turns the host
 * calls into placeholder advertisements. Open creates the screen under the SDK object and wraps it
 * in a host, whose CallStatic picks the screen method by name.
 */
#include "game/ads/DevAdHost.h"

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads/DevAdScreen.h"
#include "game/ads/SDK.h"

namespace {
std::optional<bool>& Choice() {
    static std::optional<bool> choice;
    return choice;
}
}  // namespace

bool DevAdHost::Enabled() {
    // Read on every call. Only the exact texts count: "ON" or "1" falls through to the run's
    // choice.
    if (const char* value = std::getenv("BUGSUMMER_DEV_ADS")) {
        if (std::string(value) == "off") return false;
        if (std::string(value) == "on") return true;
    }
    return Choice().value_or(true);
}

void DevAdHost::SetEnabled(std::optional<bool> enabled) { Choice() = enabled; }

std::unique_ptr<IAdHost> DevAdHost::Open(SDK& sdk) {
    if (!Enabled()) return nullptr;
    engine::GameObject* go = engine::GameObject::Create("DevAdScreen", &sdk.transform());
    auto* screen = go->AddComponent<DevAdScreen>();
    screen->_sdk = &sdk;
    screen->Build();
    return std::make_unique<DevAdHost>(screen);
}

DevAdHost::DevAdHost(DevAdScreen* screen) : _screen(screen) {}

// Other method names are only logged, and the argument is ignored.
void DevAdHost::CallStatic(std::string_view method, std::optional<bool>) {
    engine::Log::Info("DevAdHost: " + std::string(method));
    if (!_screen) return;
    if (method == "showRewardVideoAd")
        _screen->ShowReward();
    else if (method == "showInterstitialAd")
        _screen->ShowInterstitial();
}
