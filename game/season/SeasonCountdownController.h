#pragma once
// The time left in the season, refreshed once a minute while shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class SeasonCountdownController : public engine::Component {
public:
    static constexpr float UPDATE_INTERVAL = 60;

    engine::Ref<engine::Text> _countdownText;


protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show();
    float _updateTimer = 0;
};
