#include "game/flow/SceneTransitionManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/persistence/SaveManager.h"

namespace {
const bool kResetRegistered = [] {
    engine::Engine::AddResetHandler([] { SceneTransitionManager::ResetStatics(); });
    return true;
}();
}  // namespace

std::string SceneTransitionManager::CurrentScene() { return engine::SceneManager::GetActiveScene().name(); }

void SceneTransitionManager::ResetStatics() {
    _lastScene.clear();
    _isLoading = false;
    _isNewDay = false;
}

// Until the curtain is built: save and change the scene at once.
void SceneTransitionManager::LoadScene(std::string_view sceneName, bool isNewDay) {
    if (_isLoading) {
        engine::Log::Warning("SceneTransitionManager is already loading");
        return;
    }
    _lastScene = CurrentScene();
    _isNewDay = isNewDay;
    SaveManager::SaveMain(isNewDay);
    engine::SceneManager::LoadScene(std::string(sceneName));
}
