#include "game/flow/PauseMenuManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include <cstdio>
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/IntroOutroDialogueManager.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuPanelSettings.h"
#include "game/player/TimeManager.h"

namespace {
std::string Scale() {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", engine::Time::timeScale());
    return text;
}

// The dialogues ignore presses while the menu is open.
const bool kDialoguePresses = [] {
    DialogueBox::SetPressesHeld([] { return PauseMenuManager::IsOpened(); });
    return true;
}();
}  // namespace

void PauseMenuManager::Open() {
    With([](auto& self) {
        if (!self._pauseMenu) return;
        self._pauseMenu->SetActive(true);
        TimeManager::StopTime();
        engine::Log::Info("PauseMenu: open, time scale " + Scale());
    });
}

void PauseMenuManager::Close() {
    With([](auto& self) {
        if (!self._pauseMenu) return;
        if (self._panelSettings && self._panelSettings->IsOpen()) self._panelSettings->Close();
        self._pauseMenu->SetActive(false);
        // A dialogue that stopped the game keeps it stopped until it ends.
        if (DialogueManager::HoldsTime() || IntroOutroDialogueManager::HoldsTime()) TimeManager::StopTime();
        else TimeManager::ResetTime();
        engine::Log::Info("PauseMenu: closed, time scale " + Scale());
    });
}

bool PauseMenuManager::IsOpened() {
    return Read([](const auto& self) { return self._pauseMenu && self._pauseMenu->activeSelf(); }, false);
}

void PauseMenuManager::OnButtonSettingsClicked() {
    if (_panelSettings) _panelSettings->Open();
}

void PauseMenuManager::OnButtonMainMenuClicked() {
    // The main menu comes up through the curtain; the time comes back with the new scene. The
    // player asked for the menu: it waits for Continue instead of carrying on by itself.
    if (SceneTransitionManager::IsLoading()) return;
    MainMenuManager::WaitForContinueNextTime();
    SceneTransitionManager::LoadScene(SceneNames::SCENE_MAIN_MENU, false);
}

void PauseMenuManager::OnButtonQuitClicked() {
    engine::Log::Info("Quit");
    engine::Engine::RequestQuit();
}

void PauseMenuManager::Update() {
    using engine::Input;
    using engine::Key;
    // Escape and the gamepad's Start open and close the menu; B closes it as Escape does (a
    // screen's back button has already taken B and Escape when it showed one).
    const bool toggle = Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::GamepadStart);
    if (!toggle && !(Input::GetKeyDown(Key::GamepadB) && IsOpened())) return;
    // No pausing under the curtain: the scene is about to go.
    if (SceneTransitionManager::IsLoading()) return;
    if (IsOpened()) Close();
    else Open();
}

void PauseMenuManager::DumpState(nlohmann::json& out) const {
    out["opened"] = IsOpened();
    out["settingsOpen"] = _panelSettings && _panelSettings->IsOpen();
}
