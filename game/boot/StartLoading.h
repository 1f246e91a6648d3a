#pragma once
// The loading screen's start step: frame rate, language, the progress bar, the start component
// and the configuration manager, in that order, when the loading scene starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class StartLoading : public engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    float waitTime = 8;  // seconds, for AppLoading only
    engine::Ref<engine::Slider> progressSlider;
    // Shows a table error in place of the bar when the tables cannot be read.
    engine::Ref<engine::Text> errorText;

    // The simulated progress: half a second, then the bar to one half over waitTime, then the
    // real start. The start sequence does not use it.
    engine::Coroutine AppLoading();

    void DumpState(nlohmann::json& out) const override;

protected:
    void Start() override;
    void Update() override;

private:
    void StartGame();
    void SetProgress(float value);

    bool _errorShown = false;
};
