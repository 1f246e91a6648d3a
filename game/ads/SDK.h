#pragma once
// The Android advertisement component: it asks the host class to show advertisements and takes
// the host's answers (FromJava, HandleRewardVideo). Only the newest reward request is held.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/IAdHost.h"
#include "game/ads/IAdsBridge.h"

class SDK : public engine::Component, public IAdsBridge {
public:
    static inline engine::Ref<SDK> single;

    // Opens the handle to the host class when the component starts; the default opens the
    // development host (null when that host is switched off by its setting).
    std::function<std::unique_ptr<IAdHost>(SDK&)> openHost;
    IAdHost* adActivity() const { return _adActivity.get(); }
    bool HasPendingReward() const { return static_cast<bool>(rewardBack); }

    void ShowInsert();
    void ShowBanner(bool show);
    void ShowVideo();
    void ShowRewardVideo();
    void ShowFeed(bool show);

    // The host's answers.
    void FromJava(const std::string& msg);
    void HandleRewardVideo(const std::string& msg);

    void ShowAppOpen(AdKeys) override {}
    void ShowInterstitial(AdKeys key, const std::string& point_name) override;
    void ShowReward(AdKeys key, std::function<void()> action, std::function<void(const std::string&)> failed,
                    const std::string& point_name) override;
    void ShowBanner(AdKeys) override {}
    void HideBanner(AdKeys) override {}
    void HideAllBanner() override {}
    void ShowCustomAd(AdKeys) override {}
    void HideCustomAd(AdKeys) override {}
    void HideAllCustomAd() override {}
    void RemoveAds(bool) override {}
    bool IsAdsRemoved() override { return false; }


protected:
    void Start() override;

private:
    std::unique_ptr<IAdHost> _adActivity;
    std::function<void()> rewardBack;
};
