#pragma once
// The shipped game data for the fight screens' tests: the real tables (language, bugs, cards,
// opponents, ranks) read into a ConfigManager, the game data made from them, a save loaded, a
// team in the collection, and the scenes the fight screens go between: the fight scene and a
// stand-in map scene holding the map table's screens under a canvas (the map table's own scene
// takes its place in the game).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "game/boot/GameDataSetup.h"
#include "game/bugs/BugsManager.h"
#include "game/collection/CollectionManager.h"
#include "game/config/ConfigManager.h"
#include "game/flow/SceneNames.h"
#include "game/hud/TableScreen.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/SaveManager.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/GameOverlays.h"
#include "game/scenes/TableScreenCatalog.h"
#include "game/uikit/SceneSetup.h"

namespace shipped {

// The map table's screens under a canvas, as the map scene places them.
inline void BuildTableScene(engine::Scene&) {
    SceneSetup::Basics();
    engine::GameObject* canvas = SceneSetup::ScreenCanvas();
    RegisterTableScreens();
    TableScreens::BuildAll(canvas->transform());
    BuildGameOverlays(canvas->transform());
}

// Reads the shipped tables in `language` ("English" or "ChineseSimplified"). Call after the
// engine's Init.
inline bool LoadGameData(const std::string& language) {
    engine::Resources::Reset();
    LocalInit::OverrideLanguageForRun(language);
    auto* local = engine::GameObject::Create("LocalInit")->AddComponent<LocalInit>();
    local->LoadLanguage();
    auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    if (!config->LoadAll()) return false;
    engine::DontDestroyOnLoad(&local->gameObject());
    engine::DontDestroyOnLoad(&config->gameObject());
    GameDataSetup::Ensure();
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_MAP), BuildTableScene);
    engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_FIGHT), FightScene::Build);
    engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_OUTRO), [](engine::Scene&) {});
    return true;
}

// A bug of a shipped species.
inline BugDataPtr Bug(const char* species, int level, bool shiny = false) {
    BugDataObjectPtr kind = BugsManager::GetBugDataObjectByID(species);
    if (!kind) return nullptr;
    return BugsManager::GenerateBugData(kind, level, shiny);
}

// Puts the bugs in the collection and in the active team.
inline void Team(const std::vector<BugDataPtr>& bugs) {
    for (const BugDataPtr& bug : bugs) {
        if (!bug) continue;
        CollectionManager::AddBug(bug);
        CollectionManager::SelectBug(bug);
    }
}

inline void Frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) engine::Engine::RunFrame(dt);
}
inline void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

}  // namespace shipped
