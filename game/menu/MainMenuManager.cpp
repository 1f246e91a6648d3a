#include "game/menu/MainMenuManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundsManager.h"
#include "game/boot/GameConfig.h"
#include "game/bugs/BugsManager.h"
#include "game/collection/CollectionManager.h"
#include "game/demo/DemoBugManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/server/CloudSave.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/uikit/UIKit.h"

namespace {
// Set by the pause menu's Main menu button, taken by the menu that opens next.
bool& WaitNextTime() {
    static bool wait = false;
    return wait;
}
}  // namespace

void MainMenuManager::WaitForContinueNextTime() { WaitNextTime() = true; }

namespace {
// The window's size and full screen as the player last chose them, once per run (F11 later is the player's).
void RestoreFullScreenOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    MenuPanelSettings::RestoreStoredWindowSize();
    MenuPanelSettings::RestoreStoredFullScreen();
}
}  // namespace

void MainMenuManager::ShowVersion() {
    const std::string version = GameConfig::version.empty() ? std::string(SaveManager::VERSION) : GameConfig::version;
    if (_versionText) _versionText->SetText(UIKit::Format("ui_version", {version}));
}

void MainMenuManager::OnDestroy() {
    LocalInit::With([this](auto& local) {
        if (_languageRefresh != 0) local.RemoveRefresh(_languageRefresh);
    });
}

void MainMenuManager::Start() {
    ShowVersion();
    // The version's label is a pattern filled here: a language switch fills it again.
    LocalInit::With([this](auto& local) {
        engine::Ref<MainMenuManager> self(this);
        _languageRefresh = local.AddRefresh([self] {
            if (self) self->ShowVersion();
        });
    });
    if (_progressSlider) _progressSlider->SetValueWithoutNotify(0);
    RestoreFullScreenOnce();
    if (WaitNextTime()) {
        WaitNextTime() = false;
        WaitForContinue("opened from the pause menu");
    }

    SoundsManager::Initialize();
    BugsManager::Initialize();
    CollectionManager::Initialize();
    TournamentManager::Initialize();
    DialogueManager::Initialize();
    TutorialManager::Initialize();
    DemoBugManager* demo = DemoBugManager::Instance();
    if (demo) demo->Initialize();

    engine::Ref<MainMenuManager> self(this);
    SaveManager::LoadMainSave([self] {
        SaveManager::LoadManagers();
        if (self && self->_panelSettings) self->_panelSettings->RefreshSettings();
    });

    MusicManager::SetSceneMusic(SceneNames::SCENE_MAIN_MENU);
    ShowRecoveryNotice();
    OpenPanelMain();
    if (demo) demo->CheckDemoSave();
    TutorialManager::TrySceneStartTutorial();
}

void MainMenuManager::ShowRecoveryNotice() {
    const ESaveRecoveryNotice notice = SaveManager::TakeRecoveryNotice();
    if (notice == ESaveRecoveryNotice::None || !_recoveryNotice) return;
    const char* key = SaveNoticeKey(notice);
    if (_recoveryNoticeText) UIKit::SetKey(*_recoveryNoticeText, key);
    _recoveryNotice->SetActive(true);
    engine::Log::Info(std::string("MainMenuManager: ") + key);
}

void MainMenuManager::OnRecoveryNoticeClosed() {
    if (_recoveryNotice) _recoveryNotice->SetActive(false);
}

void MainMenuManager::OpenPanelMain() {
    if (_panelSettings && _panelSettings->IsOpen()) _panelSettings->Close();
    if (_panelCredits && _panelCredits->IsOpen()) _panelCredits->Close();
    if (_panelMain) _panelMain->Open();
    StopBar();
    if (!_waitForContinue) _timer = StartCoroutine(LoadingBar());
}

void MainMenuManager::StopBar() {
    if (_timer.IsRunning()) StopCoroutine(_timer);
}

void MainMenuManager::WaitForContinue(const char* why) {
    if (_waitForContinue) return;
    _waitForContinue = true;
    StopBar();
    // No bar that never fills: the menu is a menu now.
    if (_progressSlider) _progressSlider->gameObject().SetActive(false);
    if (_loadingLabel) _loadingLabel->SetActive(false);
    engine::Log::Info(std::string("MainMenu: waits for Continue (") + why + ")");
}

void MainMenuManager::Update() {
    // The player's own press or key, while the bar would carry the game on by itself: the
    // player came to use the menu (Settings, Credits, Quit), so it stays.
    if (!_waitForContinue && _timer.IsRunning() && !SceneTransitionManager::IsLoading() && engine::Input::anyKeyDown())
        WaitForContinue("the player pressed");
}

void MainMenuManager::OpenPanelSettings() {
    With([](auto& self) {
        self.StopBar();
        if (self._panelMain) self._panelMain->Close();
        if (self._panelSettings) self._panelSettings->Open();
    });
}

void MainMenuManager::OpenPanelCredits() {
    With([](auto& self) {
        self.StopBar();
        if (self._panelMain) self._panelMain->Close();
        if (self._panelCredits) self._panelCredits->Open();
    });
}

engine::Coroutine MainMenuManager::LoadingBar() {
    // Real time: the menu goes on even when an earlier scene left the game paused.
    for (;;) {
        co_await engine::WaitForSecondsRealtime{LOADING_TICK};
        // The choice between two saves comes first: the game goes on with the one chosen.
        if (AnyBlockingPopup() || SceneTransitionManager::IsLoading() ||
            CloudSave::CurrentState() == CloudSave::State::Conflict)
            continue;
        engine::Slider* slider = _progressSlider.Get();
        const float value = slider ? slider->value() : static_cast<float>(_ticks) * LOADING_STEP;
        if (value < 1.0f - 1e-4f) {
            ++_ticks;
            if (slider) slider->SetValue(std::min(1.0f, value + LOADING_STEP));
            continue;
        }
        if (!SaveManager::IsSaveLoaded()) continue;
        engine::Log::Info("MainMenu: loading bar full after " + std::to_string(_ticks) + " ticks");
        SceneTransitionManager::LoadScene(PlayerData::IsIntroDone() ? SceneNames::SCENE_MAP : SceneNames::SCENE_INTRO,
                                          false);
        co_return;
    }
}

bool MainMenuManager::AnyBlockingPopup() const {
    for (const auto& popup : _blockingPopups)
        if (popup && popup->activeInHierarchy()) return true;
    return false;
}

void MainMenuManager::DumpState(nlohmann::json& out) const {
    out["ticks"] = _ticks;
    out["progress"] = _progressSlider ? _progressSlider->value() : 0.0f;
    out["barRunning"] = _timer.IsRunning();
    out["waitForContinue"] = _waitForContinue;
    out["saveLoaded"] = SaveManager::IsSaveLoaded();
}
