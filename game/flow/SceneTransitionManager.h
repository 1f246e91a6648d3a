#pragma once
// Every scene change after start-up goes through here: the curtain closes, the game is saved
// (with a backup copy on the day transition), the next scene loads in the background and the
// curtain opens. A request while a transition runs is refused with a warning; callers that spend
// something before a scene change check IsLoading() first.
//
// The manager lives for the whole run (the loading scene places it); the curtain is its own layer
// above every screen. All its waits are in real time, so a paused or fast game changes nothing.
#include <string>
#include <string_view>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SingletonMultiScene.h"

class SceneTransitionManager : public SingletonMultiScene<SceneTransitionManager> {
public:
    static constexpr const char* ANIMATOR_TRIGGER_ARRIVE = "Arrive";
    static constexpr const char* ANIMATOR_TRIGGER_ARRIVE_DAY = "ArriveDay";
    static constexpr const char* ANIMATOR_TRIGGER_QUIT = "Quit";
    static constexpr const char* ANIMATOR_TRIGGER_QUIT_DAY = "QuitDay";

    static void LoadScene(std::string_view sceneName, bool isNewDay = false);
    static bool IsLoading();
    static bool IsNewDay();
    static const std::string& LastScene();
    static std::string CurrentScene();
    static void ResetStatics();
    // The manager, created on first need when the loading scene did not place one (tests).
    static SceneTransitionManager& Ensure();

    // Curtain events: the day label moves on to the player's day; the new-day sound.
    void OnAnimatorDayChange();
    void OnaAnimatorRosterSing();

    // Set in the scene (defaults as tuned).
    float _transitionAnimTime = 1.0f;
    float _transitionAnimTimeNewDay = 1.0f;
    float _transitionBufferTime = 0.2f;
    // How long the curtain takes to close or open.
    float _curtainFadeTime = 0.25f;

    // The curtain's pieces (built in Awake).
    engine::Ref<engine::GameObject> _curtain;
    engine::Ref<engine::CanvasGroup> _curtainGroup;
    engine::Ref<engine::Transform> _uIBugHolder;
    engine::Ref<engine::GameObject> _dayPanel;
    engine::Ref<engine::GameObject> _loadingText;
    engine::Ref<engine::Text> _dayText;
    engine::Ref<engine::Text> _dayTitle;

    // The last trigger the curtain played (tests, dumps).
    const std::string& LastTrigger() const { return _lastTrigger; }
    bool IsCurtainShown() const;

    void DumpState(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Coroutine TransitionAndLoad(std::string sceneName, bool isNewDay);
    engine::Coroutine DayChangeRoutine(float holdTime);
    void BuildCurtain();
    void ShowRandomBug();
    void SetTrigger(const char* trigger);
    void FadeCurtain(float to);

    engine::Tween _fade;
    std::string _lastTrigger;
};
