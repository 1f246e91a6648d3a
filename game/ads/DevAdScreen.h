#pragma once
// The labelled placeholder advertisement of the development host, shown over everything.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class SDK;

class DevAdScreen : public engine::Component {
public:
    engine::Ref<SDK> _sdk;
    engine::Ref<engine::GameObject> _overlay;
    engine::Ref<engine::Text> _label;

    // Builds the (hidden) screen under the component's object.
    void Build();
    void ShowReward();
    void ShowInterstitial();
    bool IsShowing() const { return _showing > 0; }


private:
    engine::Coroutine Run(float seconds, bool rewarded);
    int _showing = 0;
};
