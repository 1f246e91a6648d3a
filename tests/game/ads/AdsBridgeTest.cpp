/*
 * Follows an ad request from the static bridge through the SDK component to a host, and the reward
 * report back to the caller's callback. Most tests swap in a host that only notes method names, so
 * the test itself decides when a report arrives by calling HandleRewardVideo. The last two use the
 * host the SDK opens by default and check when it exists and when it pays. A component has to run
 * a frame before the bridge can reach its host.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../../engine/core/EngineFixture.h"
#include "game/ads/AdsBridge.h"
#include "game/ads/DevAdHost.h"
#include "game/ads/SDK.h"

namespace {

// A host that records what it is asked and answers nothing by itself.
class RecordingHost : public IAdHost {
public:
    // The host does not own the list, which must outlive it; here the list belongs to the fixture.
    explicit RecordingHost(std::vector<std::string>* calls) : _calls(calls) {}
    // Only the method name is kept; the optional flag is dropped, so these tests do not check it.
    void CallStatic(std::string_view method, std::optional<bool>) override { _calls->emplace_back(method); }

private:
    std::vector<std::string>* _calls;
};

class AdsBridgeTest : public enginetest::EngineTest {
protected:
    SDK* StartSdk() {
        auto* sdk = engine::GameObject::Create("SDK")->AddComponent<SDK>();
        // openHost has to be set before the frame below, in which the component starts and opens
        // its host.
        sdk->openHost = [this](SDK&) { return std::make_unique<RecordingHost>(&calls); };
        Frames(1);
        return sdk;
    }
    std::vector<std::string> calls;
};

TEST_F(AdsBridgeTest, RequestsBeforeTheComponentStartsAreLoggedAndDropped) {
    engine::LogCapture log;
    int rewards = 0;
    AdsBridge::Instance().ShowReward(IAdsBridge::AdKeys::key1, [&] { ++rewards; }, [](const std::string&) {}, "");
    EXPECT_TRUE(log.Contains("ADS 广告入口"));
    EXPECT_TRUE(log.Contains("ADS 广告入口为空!"));
    SDK* sdk = StartSdk();
    AdsBridge::Instance().ShowReward(IAdsBridge::AdKeys::key1, [&] { ++rewards; }, [](const std::string&) {}, "");
    // One entry, not two: the request made before the start was not queued for later.
    EXPECT_EQ(calls, std::vector<std::string>{"showRewardVideoAd"});
    sdk->HandleRewardVideo("done");
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsBridgeTest, OnlyTheNewestRewardRequestIsPaidAndOnlyOnce) {
    SDK* sdk = StartSdk();
    int first = 0, second = 0;
    AdsBridge::Instance().ShowReward(IAdsBridge::AdKeys::key1, [&] { ++first; }, [](const std::string&) {}, "");
    AdsBridge::Instance().ShowReward(IAdsBridge::AdKeys::key1, [&] { ++second; }, [](const std::string&) {}, "");
    sdk->HandleRewardVideo("a");
    sdk->HandleRewardVideo("b");
    // The second request replaced the first one's callback. Report "a" pays the second and uses it
    // up, so "b" finds nothing to pay.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsBridgeTest, ARewardReportWithoutARequestOnlyLogs) {
    SDK* sdk = StartSdk();
    engine::LogCapture log;
    sdk->HandleRewardVideo("stray");
    EXPECT_TRUE(log.Contains("激励视频获得奖励:stray"));
    EXPECT_FALSE(sdk->HasPendingReward());
}

TEST_F(AdsBridgeTest, InterstitialsForwardAndOtherSlotsAreQuiet) {
    StartSdk();
    AdsBridge::Instance().ShowInterstitial(IAdsBridge::AdKeys::key1, "ignored");
    AdsBridge::Instance().ShowBanner(IAdsBridge::AdKeys::key1);
    EXPECT_FALSE(AdsBridge::Instance().IsAdsRemoved());
    // The banner request leaves no entry, so the interstitial is the only call that reached the
    // host.
    EXPECT_EQ(calls, std::vector<std::string>{"showInterstitialAd"});
}

TEST_F(AdsBridgeTest, TheDevelopmentHostShowsItsStandInThenPaysAndCanBeSwitchedOff) {
    auto* sdk = engine::GameObject::Create("SDK")->AddComponent<SDK>();
    Frames(1);
    int rewards = 0;
    AdsBridge::Instance().ShowReward(IAdsBridge::AdKeys::key1, [&] { ++rewards; }, [](const std::string&) {}, "");
    Frames(30);
    auto* overlay = sdk->transform().Find("DevAdScreen/DevAdOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    Frames(200);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(overlay->gameObject().activeSelf());

    engine::Engine::Init({});
    ::setenv("BUGSUMMER_DEV_ADS", "off", 1);
    auto* quiet = engine::GameObject::Create("SDK")->AddComponent<SDK>();
    Frames(1);
    ::unsetenv("BUGSUMMER_DEV_ADS");
    EXPECT_EQ(quiet->adActivity(), nullptr);
    AdsBridge::Instance().ShowReward(IAdsBridge::AdKeys::key1, [&] { ++rewards; }, [](const std::string&) {}, "");
    // These 300 frames exceed the 230 that were enough to pay above, so an unchanged count shows
    // that no host answered.
    Frames(300);
    EXPECT_EQ(rewards, 1);
}

// The desktop program runs without a host unless --dev-ads asks for one; rewarded-only buttons
// ask CanShowRewarded before the component has started and after.
TEST_F(AdsBridgeTest, TheRunsChoiceDecidesWhetherThereIsAHostAndRewardedButtonsFollowIt) {
    struct Case {
        std::optional<bool> choice;
        const char* environment;  // BUGSUMMER_DEV_ADS, or null
        bool host;
    };
    // With neither setting there is a host. The environment wins over the run's choice both ways:
    // "on" gives a host despite false, and "off" gives none despite true.
    for (const Case& c : {Case{std::nullopt, nullptr, true}, Case{false, nullptr, false}, Case{true, nullptr, true},
                          Case{false, "on", true}, Case{true, "off", false}}) {
        engine::Engine::Init({});
        DevAdHost::SetEnabled(c.choice);
        if (c.environment) ::setenv("BUGSUMMER_DEV_ADS", c.environment, 1);
        // Asked while this case's SDK does not exist yet, so the answer has to come from the
        // settings alone and agree with the one after the start.
        const bool before = AdsBridge::CanShowRewarded();
        auto* sdk = engine::GameObject::Create("SDK")->AddComponent<SDK>();
        Frames(1);
        ::unsetenv("BUGSUMMER_DEV_ADS");
        EXPECT_EQ(before, c.host) << c.host;
        EXPECT_EQ(sdk->adActivity() != nullptr, c.host);
        EXPECT_EQ(AdsBridge::CanShowRewarded(), c.host);
    }
    // The choice is static and would otherwise carry over into later tests in the same process.
    DevAdHost::SetEnabled(std::nullopt);
}

}  // namespace
