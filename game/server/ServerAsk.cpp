#include "game/server/ServerAsk.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/flow/SceneNames.h"

using SceneNames::SCENE_MAIN_MENU;

ServerAsk& ServerAsk::Single() {
    static ServerAsk* single = [] {
        static ServerAsk instance;
        engine::Engine::AddResetHandler([] { instance.Reset(); });
        return &instance;
    }();
    return *single;
}

void ServerAsk::Reset() {
    if (progressTween.IsActive()) progressTween.Kill(false);
    *this = ServerAsk{};
}

void ServerAsk::ShowProgress() {
    if (engine::Slider* slider = progressSlider.Get()) slider->SetValue(0);
    engine::Ref<engine::Slider> target = progressSlider;
    progressTween = engine::Tween::Float(0, 1, PROGRESS_SECONDS, [target](float value) {
                        if (engine::Slider* slider = target.Get()) slider->SetValue(value);
                    }).SetEase(engine::Ease::OutQuad);
}

void ServerAsk::GoToMainSence() {
    if (!isInitConfigSuccess || !isLoginSuccess) return;
    if (progressTween.IsActive()) {
        progressTween.Pause();
        progressTween.Kill(false);
    }
    progressTween = engine::Tween();
    progressSlider.Reset();
    engine::SceneManager::LoadSceneAsync(SCENE_MAIN_MENU);
}
