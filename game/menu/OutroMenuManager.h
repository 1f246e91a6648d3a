#pragma once
// "Menu - Outro": the end of the summer. The first dialogue in the intro box over the ending
// music, a pause, the second in the game's box, then the credits while light bugs rise over the
// meadow. The back button returns to the map (the post-game goes on).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Singleton.h"

// One light bug: rises at its speed (real time) until it leaves the screen.
class OutroLightbug : public engine::Component {
public:
    float _speed = 50;
    static constexpr float TOP = 700;

protected:
    void Update() override;
};

class OutroMenuManager : public Singleton<OutroMenuManager> {
public:
    static constexpr float OPEN_ANIM_TIME = 0.6f;
    static constexpr float BETWEEN_ANIM_TIME = 1.0f;
    static constexpr float SPAWN_HALF_WIDTH = 980;

    int _dialogueTypeKey1 = 2;
    int _dialogueTypeKey2 = 3;
    float _lightbugsFrequencyMin = 1;
    float _lightbugsFrequencyMax = 2;
    // The light-bug figures (each builds one under the holder and returns its object).
    std::vector<std::function<engine::GameObject*(engine::Transform&)>> _lightbugs;
    engine::Ref<engine::Transform> _lightbugsHolder;
    float _lightbugSpawnY = -560;
    engine::Ref<engine::GameObject> _credits;
    engine::Ref<engine::CanvasGroup> _sceneGroup;

    void OnAnimatorOpenEnd();
    void OnAnimatorBetweenDialoguesEnd();
    void OnButtonBackClicked();

    const std::string& LastTrigger() const { return _lastTrigger; }
    float Countdown() const { return _countdown; }
    int LightbugsSpawned() const { return _spawned; }
    void DumpState(nlohmann::json& out) const override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Coroutine After(float seconds, void (OutroMenuManager::*then)());
    void SpawnLightbug();
    float NextInterval() const;

    std::string _lastTrigger;
    float _countdown = 0;
    int _spawned = 0;
};
