/*
 * Shows a full-screen placeholder for a fixed time and then reports a reward if one was asked for.
 * Build must run first, as it creates the hidden overlay and label that the Run coroutine fills,
 * shows and hides.
 */
#include "game/ads/DevAdScreen.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/DevAdHost.h"
#include "game/ads/SDK.h"
#include "game/localization/LocalInit.h"

void DevAdScreen::Build() {
    using engine::GameObject;
    using engine::RectTransform;
    GameObject* overlay = GameObject::Create<RectTransform>("DevAdOverlay", &transform());
    auto* canvas = overlay->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 30000;
    static_cast<RectTransform&>(overlay->transform()).Stretch();
    overlay->AddComponent<engine::Image>()->color = engine::Color::FromHex("#101010E6");
    GameObject* label = GameObject::Create<RectTransform>("Label", &overlay->transform());
    static_cast<RectTransform&>(label->transform()).SetSizeDelta({1600, 300});
    _label = label->AddComponent<engine::Text>();
    _label->fontSize = 56;
    _label->alignment = engine::TextAnchor::MiddleCenter;
    _overlay = overlay;
    overlay->SetActive(false);
}

void DevAdScreen::ShowReward() { StartCoroutine(Run(DevAdHost::REWARD_SECONDS, true)); }
void DevAdScreen::ShowInterstitial() { StartCoroutine(Run(DevAdHost::INTERSTITIAL_SECONDS, false)); }

engine::Coroutine DevAdScreen::Run(float seconds, bool rewarded) {
    // Counts overlapping requests. If an interstitial starts one second into a reward, it ends at
    // second 2 and lowers the count from 2 to 1, so the overlay stays until the reward ends at
    // second 3.
    ++_showing;
    if (_label)
        _label->SetText(LocalInit::Get("ui_dev_ad_title") + "\n" +
                        LocalInit::Get(rewarded ? "ui_dev_ad_rewarded" : "ui_dev_ad_interstitial"));
    if (_overlay) _overlay->SetActive(true);
    co_await engine::WaitForSecondsRealtime{seconds};
    // The decrement stands first in the condition so that it happens even when the overlay is
    // gone.
    if (--_showing == 0 && _overlay) _overlay->SetActive(false);
    if (rewarded && _sdk) _sdk->HandleRewardVideo("development stand-in");
}
