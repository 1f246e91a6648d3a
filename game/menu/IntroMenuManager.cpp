/*
 * Plays the intro scene as a chain of steps: a fade in, the dialogue, a fade out, then the change
 * to the map. Each step starts the next through a callback: Play calls the method it was given
 * when its fade ends, and the dialogue runs a lambda. The skip button jumps to the last step, and
 * _leaving keeps the two ways out from loading the map twice.
 */
#include "game/menu/IntroMenuManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "game/audio/MusicManager.h"
#include "game/config/ConfigManager.h"
#include "game/dialogue/IntroOutroDialogueManager.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/player/PlayerData.h"

void IntroMenuManager::Start() {
    PlayerData::SetIntroDone();
    MusicManager::SetSceneMusic(SceneNames::SCENE_INTRO);
    _lastTrigger = "Open";
    StartCoroutine(Play(OPEN_ANIM_TIME, 0, 1, &IntroMenuManager::OnAnimatorOpenEnd));
}

void IntroMenuManager::OnAnimatorOpenEnd() {
    const ConfigManager* tables = ConfigManager::single();
    engine::Ref<IntroMenuManager> self(this);
    // The lambda may run after this object is gone, or after a skip has begun the scene change, so
    // it checks both before fading out.
    IntroOutroDialogueManager::StartDialogue(tables ? tables->GetDialogues(_dialogueTypeKey) : nullptr, [self] {
        if (!self || self->_leaving) return;
        self->_lastTrigger = "End";
        self->StartCoroutine(self->Play(END_ANIM_TIME, 1, 0, &IntroMenuManager::OnAnimatorEndEnd));
    });
}

void IntroMenuManager::OnAnimatorEndEnd() {
    if (_leaving) return;
    _leaving = true;
    SceneTransitionManager::LoadScene(SceneNames::SCENE_MAP, false);
}

void IntroMenuManager::OnButtonSkipClicked() {
    // Under the curtain that brought the intro in, a skip would be refused: wait for it to open.
    if (SceneTransitionManager::IsLoading()) return;
    OnAnimatorEndEnd();
}

engine::Coroutine IntroMenuManager::Play(float seconds, float from, float to, void (IntroMenuManager::*then)()) {
    float t = 0;
    while (t < seconds) {
        if (_sceneGroup) _sceneGroup->alpha = from + (to - from) * (t / seconds);
        co_await engine::NextFrame{};
        t += engine::Time::unscaledDeltaTime();
    }
    // The loop stops at or past the full time without drawing it, so the end value is set exactly
    // here.
    if (_sceneGroup) _sceneGroup->alpha = to;
    (this->*then)();
}

void IntroMenuManager::DumpState(nlohmann::json& out) const { out["trigger"] = _lastTrigger; }
