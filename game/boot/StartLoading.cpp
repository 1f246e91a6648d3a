/*
 * Runs the loading scene as a chain of callbacks: Start readies the language, StartGame then loads
 * the tables, and once they are loaded the game data is made and the start component's login step
 * runs. Update polls beside this chain for a table load error, which it shows once in place of the
 * bar.
 */
#include "game/boot/StartLoading.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/boot/GameConfig.h"
#include "game/boot/GameDataSetup.h"
#include "game/boot/StartNormal.h"
#include "game/config/ConfigManager.h"
#include "game/localization/LocalInit.h"
#include "game/server/ServerAsk.h"

void StartLoading::Start() {
    SetProgress(0);
    engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    GameConfig::inited = true;
    // The callback may run later, so it holds a Ref that tests false once this component is gone.
    engine::Ref<StartLoading> self(this);
    auto startGame = [self] {
        if (self) self->StartGame();
    };
    if (LocalInit* local = LocalInit::Instance()) {
        local->Init(startGame);
    } else {
        // Without the localisation manager the texts stay in the default language; the tables
        // still load.
        engine::Log::Error("StartLoading: 场景中没有 LocalInit");
        startGame();
    }
}

void StartLoading::StartGame() {
    ServerAsk& server = ServerAsk::Single();
    server.progressSlider = progressSlider;
    server.ShowProgress();
    server.isLoginSuccess = true;
    engine::Ref<IStart> start(gameObject().AddComponent<StartNormal>());
    ConfigManager* config = gameObject().AddComponent<ConfigManager>();
    config->StartLoadCfg([start] {
        // Made before StartLogin, which leaves for a scene that relies on this data.
        if (const ConfigManager* tables = ConfigManager::single()) GameDataSetup::Ensure(*tables);
        if (!start) return;
        start->inited = true;
        start->StartLogin();
    });
}

void StartLoading::Update() {
    if (_errorShown) return;
    const ConfigManager* config = ConfigManager::single();
    if (!config || !config->loadError()) return;
    _errorShown = true;
    if (ServerAsk::Single().progressTween.IsActive()) ServerAsk::Single().progressTween.Pause();
    if (engine::Text* text = errorText.Get()) {
        text->SetText(config->loadError()->Message());
        text->gameObject().SetActive(true);
    }
    if (engine::Slider* slider = progressSlider.Get()) slider->gameObject().SetActive(false);
}

engine::Coroutine StartLoading::AppLoading() {
    co_await engine::WaitForSeconds{0.5f};
    float remaining = waitTime;
    while (remaining > 0) {
        // The clamp makes the last step end at exactly half the bar. With waitTime 8 and 4 seconds
        // remaining, the value is (1 - 4/8) * 0.5 = 0.25; a waitTime of 0 skips the loop and so
        // the division.
        remaining = std::max(remaining - 0.02f, 0.0f);
        SetProgress((1 - remaining / waitTime) * 0.5f);
        co_await engine::WaitForSeconds{0.02f};
    }
    StartGame();
}

void StartLoading::SetProgress(float value) {
    if (engine::Slider* slider = progressSlider.Get()) slider->SetValue(value);
}

void StartLoading::DumpState(nlohmann::json& out) const {
    out["waitTime"] = waitTime;
    out["errorShown"] = _errorShown;
}
