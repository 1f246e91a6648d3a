#pragma once
// The piggy bank: coins gather every whole minute since it was last emptied, up to the capacity
// of its level. The player empties it (twice the coins by watching a video) and buys levels
// (or gets one by video); the video buttons are there only with an advertisement host. Its
// counter ticks once a second while the panel is shown.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SummerPiggyBankPanel : public engine::Component {
public:
    // Called after the coins are taken; the map scene restarts the HUD's piggy-bank countdown.
    std::function<void()> onEmptied;
    // The coins' flight from the take button to the HUD's counters (filled by the map scene).
    std::function<void(engine::Transform& from, bool money, bool candies)> flyToCounters;

    void Refresh();
    void Open();
    void OnCloseButtonClicked();
    void OnGetCoinRightNow();
    void OnGetDoubleCoint();
    void OnUpgradeLevelCLick();
    void OnFreeUpgradeLevelClick();
    void OnUpdateSummerPiggyBank();
    bool IsTimerRunning() const { return _timer.IsRunning(); }
    // The coins in the bank as last counted.
    int Coins() const { return _coin; }

    static SummerPiggyBankPanel* Build(engine::Transform& parent);

    void DumpState(nlohmann::json& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildViews(engine::Transform& body);
    void Empty(int amount);
    void StartTimer();
    void StopTimer();
    engine::Coroutine TimerLoop();
    engine::CoroutineHandle _timer;

    engine::Ref<engine::Text> _rateText, _levelText, _costText, _coinText, _maxText;
    engine::Ref<engine::Button> _upgradeButton, _freeUpgradeButton;
    engine::Ref<engine::Button> _takeButton, _takeDoubleButton;
    int _coin = 0;
};
