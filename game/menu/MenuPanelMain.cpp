/*
 * Turns the first panel's buttons into a scene change, a switch of panel or a request to quit.
 * Settings and Credits go through MainMenuManager, which also stops the loading bar.
 */
#include "game/menu/MenuPanelMain.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/player/PlayerData.h"

void MenuPanelMain::OnButtonContinueClicked() {
    // The loading bar makes the same choice when it is full, so the two must change together.
    SceneTransitionManager::LoadScene(PlayerData::IsIntroDone() ? SceneNames::SCENE_MAP : SceneNames::SCENE_INTRO,
                                      false);
}

void MenuPanelMain::OnButtonSettingsClicked() {
    Close();
    MainMenuManager::OpenPanelSettings();
}

void MenuPanelMain::OnButtonCreditsClicked() {
    Close();
    MainMenuManager::OpenPanelCredits();
}

void MenuPanelMain::OnButtonQuitClicked() {
    engine::Log::Info("Quit");
    engine::Engine::RequestQuit();
}
