#pragma once
// "Menu - Intro": the story's first dialogue in the intro box, then on to the map. Entering it
// marks the intro as seen (saved by the scene change that follows).
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Singleton.h"

class IntroMenuManager : public Singleton<IntroMenuManager> {
public:
    static constexpr float OPEN_ANIM_TIME = 0.6f;
    static constexpr float END_ANIM_TIME = 0.6f;

    int _dialogueTypeKey = 1;
    // Fades the scene in at the start and out at the end.
    engine::Ref<engine::CanvasGroup> _sceneGroup;

    void OnAnimatorOpenEnd();
    void OnAnimatorEndEnd();
    // The skip button: straight on to the map.
    void OnButtonSkipClicked();

    const std::string& LastTrigger() const { return _lastTrigger; }
    void DumpState(nlohmann::json& out) const override;

protected:
    void Start() override;

private:
    engine::Coroutine Play(float seconds, float from, float to, void (IntroMenuManager::*then)());
    std::string _lastTrigger;
    bool _leaving = false;
};
