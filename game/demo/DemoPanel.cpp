/*
 * Picks at most one information page each time the component starts, by the active scene and by
 * what this run has already shown. The flags live in a static state outside the component, so they
 * outlast scene changes until ResetStatics clears them. Show stops game time and the cool button
 * starts it again.
 */
#include "game/demo/DemoPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "game/flow/SceneNames.h"
#include "game/player/PlayerData.h"
#include "game/player/TimeManager.h"

namespace {

// Which pages this run of the program has shown.
struct State {
    bool isIntroDone = false;
    bool isFightTutoDone = false;
    bool isNewBugsDone = false;
};

State& S() {
    static State state;
    return state;
}

const engine::ResetHandler kReset([] { DemoPanel::ResetStatics(); });

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    // A reference not set in the scene is skipped.
    if (engine::GameObject* g = go.Get()) g->SetActive(active);
}
}  // namespace

bool DemoPanel::IsIntroDone() { return S().isIntroDone; }
bool DemoPanel::IsFightTutoDone() { return S().isFightTutoDone; }
bool DemoPanel::IsNewBugsDone() { return S().isNewBugsDone; }

void DemoPanel::ResetStatics() { S() = State{}; }

void DemoPanel::Start() {
    for (const auto* page : {&_startPage, &_fightPage, &_newBugsPage, &_panel}) SetActive(*page, false);
    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    if (scene == SceneNames::SCENE_MAP) {
        // The start page goes first even on day 15; the new-bugs page then waits for another start
        // of the map on that same day.
        if (!S().isIntroDone) {
            Show(_startPage);
            S().isIntroDone = true;
        } else if (!S().isNewBugsDone && PlayerData::Day() == NEW_BUGS_DAY) {
            Show(_newBugsPage);
            S().isNewBugsDone = true;
        }
    } else if (scene == SceneNames::SCENE_FIGHT) {
        if (!S().isFightTutoDone) {
            Show(_fightPage);
            S().isFightTutoDone = true;
        }
    }
}

void DemoPanel::Show(const engine::Ref<engine::GameObject>& page) {
    // Pairs with ResetTime in OnButtonCoolClicked, the one place here that lets time run again.
    TimeManager::StopTime();
    SetActive(_panel, true);
    SetActive(page, true);
}

void DemoPanel::OnButtonCoolClicked() {
    SetActive(_panel, false);
    TimeManager::ResetTime();
}

void DemoPanel::OnButtonInvitationClicked() {
    if (_groupUrl.empty()) {
        engine::Log::Warning("DemoPanel: 玩家群地址未设置");
        return;
    }
    engine::CurrentPlatform().OpenURL(_groupUrl);
}
