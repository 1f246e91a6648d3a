#pragma once
// The game's gateway to its own server. At boot it holds the two start flags and the loading
// bar, and hands over to the main menu once both flags are set.
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "engine/ui/Slider.h"

class ServerAsk {
public:
    static constexpr float PROGRESS_SECONDS = 3.0f;

    // The one instance, created with the type.
    static ServerAsk& Single();

    bool isLoginSuccess = false;
    bool isInitConfigSuccess = false;
    engine::Ref<engine::Slider> progressSlider;
    engine::Tween progressTween;

    // Sets the bar to 0 and fills it over three seconds (out-quad), independent of the real work.
    void ShowProgress();
    // Loads "Menu - Main" once both flags are true; otherwise does nothing. The bar's animation
    // stops where it is.
    void GoToMainSence();

    // Back to the state of a fresh process (run by every engine Init).
    void Reset();
};
