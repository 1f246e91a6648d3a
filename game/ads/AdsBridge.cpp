/*
 * Forwards advertisement requests to the registered SDK component. Instance refreshes the host
 * pointer on each access, and the request methods then pass the call on. With no host they do
 * nothing, so callers need no check of their own.
 */
#include "game/ads/AdsBridge.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/DevAdHost.h"
#include "game/ads/SDK.h"

namespace {
const engine::ResetHandler kReset([] { AdsBridge::Instance().Reset(); });
}  // namespace

AdsBridge& AdsBridge::Instance() {
    static AdsBridge bridge;
    // The host component may have gone with its process' objects (tests); take it up again.
    if (!SDK::single) bridge.ads = nullptr;
    // Looked up only while empty, so a host already taken up stays until Reset or until
    // SDK::single becomes null.
    if (!bridge.ads) bridge.ads = SDK::single.Get();
    return bridge;
}

bool AdsBridge::CanShowRewarded() {
    if (const SDK* sdk = SDK::single.Get()) return sdk->adActivity() != nullptr;  // set once started
    return DevAdHost::Enabled();
}

void AdsBridge::ShowAppOpen(AdKeys key) {
    if (ads) ads->ShowAppOpen(key);
}
void AdsBridge::ShowInterstitial(AdKeys key, const std::string&) {
    // The caller's point name is not passed on; the host gets an empty one.
    if (ads) ads->ShowInterstitial(key, "");
}
void AdsBridge::ShowReward(AdKeys key, std::function<void()> action, std::function<void(const std::string&)> failed,
                           const std::string& point_name) {
    engine::Log::Info("ADS 广告入口");
    // Neither callback runs on this path, so a caller must not wait for one. CanShowRewarded tells
    // beforehand whether a request can be answered.
    if (!ads) {
        engine::Log::Info("ADS 广告入口为空!");
        return;
    }
    ads->ShowReward(key, std::move(action), std::move(failed), point_name);
}
void AdsBridge::ShowBanner(AdKeys key) {
    if (ads) ads->ShowBanner(key);
}
void AdsBridge::HideBanner(AdKeys key) {
    if (ads) ads->HideBanner(key);
}
void AdsBridge::HideAllBanner() {
    if (ads) ads->HideAllBanner();
}
void AdsBridge::ShowCustomAd(AdKeys key) {
    if (ads) ads->ShowCustomAd(key);
}
void AdsBridge::HideCustomAd(AdKeys key) {
    if (ads) ads->HideCustomAd(key);
}
void AdsBridge::HideAllCustomAd() {
    if (ads) ads->HideAllCustomAd();
}
void AdsBridge::RemoveAds(bool remove) {
    if (ads) ads->RemoveAds(remove);
}
// Without a host, advertisements count as not removed.
bool AdsBridge::IsAdsRemoved() { return ads ? ads->IsAdsRemoved() : false; }
