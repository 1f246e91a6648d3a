#pragma once
// What every advertisement host component offers, in slot order.
#include <functional>
#include <string>

class IAdsBridge {
public:
    enum class AdKeys : int { key1 = 0, key2, key3, key4, key5, key6, key7, key8, key9, key10, TestKey };

    virtual ~IAdsBridge() = default;
    virtual void ShowAppOpen(AdKeys key) = 0;
    virtual void ShowInterstitial(AdKeys key, const std::string& point_name) = 0;
    virtual void ShowReward(AdKeys key, std::function<void()> action, std::function<void(const std::string&)> failed,
                            const std::string& point_name) = 0;
    virtual void ShowBanner(AdKeys key) = 0;
    virtual void HideBanner(AdKeys key) = 0;
    virtual void HideAllBanner() = 0;
    virtual void ShowCustomAd(AdKeys key) = 0;
    virtual void HideCustomAd(AdKeys key) = 0;
    virtual void HideAllCustomAd() = 0;
    virtual void RemoveAds(bool remove) = 0;
    virtual bool IsAdsRemoved() = 0;
};

// The named reward placements; no request of the game passes one.
enum class RewardAdPoint : int { Point0 = 0, Point1, Point2, Point3, Point4, Point5 };
