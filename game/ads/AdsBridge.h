#pragma once
// The one dispatcher of advertisement requests: it forwards each request to the host component
// the build runs on (the Android component, SDK), taking it up the first time it is registered.
#include "game/ads/IAdsBridge.h"

class AdsBridge : public IAdsBridge {
public:
    // Each access first looks for the host component if it has none yet.
    static AdsBridge& Instance();

    IAdsBridge* ads = nullptr;

    void ShowAppOpen(AdKeys key) override;
    void ShowInterstitial(AdKeys key, const std::string& point_name) override;
    void ShowReward(AdKeys key, std::function<void()> action, std::function<void(const std::string&)> failed,
                    const std::string& point_name) override;
    void ShowBanner(AdKeys key) override;
    void HideBanner(AdKeys key) override;
    void HideAllBanner() override;
    void ShowCustomAd(AdKeys key) override;
    void HideCustomAd(AdKeys key) override;
    void HideAllCustomAd() override;
    void RemoveAds(bool remove) override;
    bool IsAdsRemoved() override;

    // Whether a rewarded request can ever be answered: the registered component has a host, or,
    // before it has started, the host it will open exists. Screens hide or disable the buttons
    // whose only effect is a rewarded advertisement when this is false.
    static bool CanShowRewarded();

    // Forgets the host (a fresh process; every engine Init).
    void Reset() { ads = nullptr; }
};
