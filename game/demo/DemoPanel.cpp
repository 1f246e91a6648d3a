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
const engine::ResetHandler kReset([] { DemoPanel::ResetStatics(); });

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.Get()) g->SetActive(active);
}
}  // namespace

void DemoPanel::ResetStatics() {
    _isIntroDone = false;
    _isFightTutoDone = false;
    _isNewBugsDone = false;
}

void DemoPanel::Start() {
    for (const auto* page : {&_startPage, &_fightPage, &_newBugsPage, &_panel}) SetActive(*page, false);
    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    if (scene == SceneNames::SCENE_MAP) {
        if (!_isIntroDone) {
            Show(_startPage);
            _isIntroDone = true;
        } else if (!_isNewBugsDone && PlayerData::Day() == NEW_BUGS_DAY) {
            Show(_newBugsPage);
            _isNewBugsDone = true;
        }
    } else if (scene == SceneNames::SCENE_FIGHT) {
        if (!_isFightTutoDone) {
            Show(_fightPage);
            _isFightTutoDone = true;
        }
    }
}

void DemoPanel::Show(const engine::Ref<engine::GameObject>& page) {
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
