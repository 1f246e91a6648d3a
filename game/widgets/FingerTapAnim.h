#pragma once
// The guide's tapping finger: shrinks and grows back, over and over.
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

class FingerTapAnim : public engine::Component {
public:
    float tapDuration = 0.5f;
    float tapScale = 0.9f;


protected:
    void Start() override;
    void OnDestroy() override { _tap.Kill(); }

private:
    engine::Tween _tap;
};
