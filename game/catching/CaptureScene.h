#pragma once
// A destination's backdrop: the landscape with its search spots, blurred while a catch or the
// show of caught bugs is on top of it.
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Component.h"
#include "game/catching/CaptureSpot.h"

class CaptureScene : public engine::Component {
public:
    std::vector<CaptureSpot*> _captureSpots;  // editor order; the first is the guide's
    engine::Animator* _animator = nullptr;     // bool "Blur"

    void Initialize();
    void ShowCaptureSpots(bool status);
    void SetBackgroundBlur(bool status);
    void GuideGoToCapture();

};
