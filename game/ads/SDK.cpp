/*
 * Passes requests to the host by method name and runs the reward when the host reports one. Start
 * opens the host, so requests made before it, or without a host, do nothing. ShowReward parks its
 * action in rewardBack, and HandleRewardVideo later takes it out and runs it.
 */
#include "game/ads/SDK.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads/DevAdHost.h"

void SDK::Start() {
    engine::Log::Info("★★★");
    _adActivity = openHost ? openHost(*this) : DevAdHost::Open(*this);
    if (!single) single = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void SDK::ShowInsert() {
    if (_adActivity) _adActivity->CallStatic("showInterstitialAd");
}
void SDK::ShowBanner(bool show) {
    if (_adActivity) _adActivity->CallStatic("setBannerShow", show);
}
void SDK::ShowVideo() {
    if (_adActivity) _adActivity->CallStatic("showFullVideoAd");
}
void SDK::ShowRewardVideo() {
    if (_adActivity) _adActivity->CallStatic("showRewardVideoAd");
}
void SDK::ShowFeed(bool show) {
    if (_adActivity) _adActivity->CallStatic("setFeedShow", show);
}

void SDK::ShowInterstitial(AdKeys, const std::string&) { ShowInsert(); }

void SDK::ShowReward(AdKeys, std::function<void()> action, std::function<void(const std::string&)>, const std::string&) {
    if (!_adActivity) return;
    rewardBack = std::move(action);  // a newer request takes the place of a pending one
    ShowRewardVideo();
}

void SDK::FromJava(const std::string& msg) { engine::Log::Info(msg); }

void SDK::HandleRewardVideo(const std::string& msg) {
    engine::Log::Info("激励视频获得奖励:" + msg);
    // Taken out first: the reward may itself ask for another advertisement.
    std::function<void()> reward = std::move(rewardBack);
    // A moved-from std::function has no promised state, so it is cleared to make HasPendingReward
    // false. Clearing after the call would wipe a request made by the reward.
    rewardBack = nullptr;
    if (reward) reward();
}
