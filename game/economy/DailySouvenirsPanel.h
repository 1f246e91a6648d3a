#pragma once
// The daily rewards: three souvenirs drawn the first time the panel opens on a calendar day; the
// player takes them once plainly and, by watching a video before that, three times over. The day
// is the local calendar date; a clock put back to an earlier date keeps the later date's state,
// so moving the clock back and forth never hands out a day twice.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DailySouvenirsPanel : public engine::Component {
public:
    static constexpr int PLAIN_RATE = 1;
    static constexpr int AD_RATE = 3;

    // The claim's flight of coins and candies to the HUD's counters (filled by the map scene).
    std::function<void(engine::Transform& from, bool money, bool candies)> flyToCounters;

    void Refresh();
    void Open();
    void OnCloseButtonClicked();
    void OnClosePanelButtonClick();
    void OnGetCoinRightNow();
    void OnGetDoubleCoint();
    void ShowData();
    bool IsOpen() const { return gameObject().activeSelf(); }

    // Whether the stored rewards belong to today (a later stored date counts as today).
    static bool HasTodaysRewards();

    // Builds the (hidden) panel under `parent`.
    static DailySouvenirsPanel* Build(engine::Transform& parent);

private:
    void BuildViews(engine::Transform& body);

    engine::Ref<engine::Image> _characterImage;
    std::array<engine::Ref<engine::Image>, 3> _icons;
    std::array<engine::Ref<engine::Text>, 3> _amounts;
    engine::Ref<engine::Button> _getButton;       // the plain claim and close
    engine::Ref<engine::Text> _getButtonText;
    engine::Ref<engine::Button> _adButton;
    engine::Ref<engine::GameObject> _claimedLabel;
};
