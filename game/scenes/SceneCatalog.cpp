/*
 * Hands the scenes' names and builder functions to the SceneManager, then registers the table's
 * screens. No scene is built here. The map scene reads the registered screens when it is built, so
 * both registrations belong to start-up.
 */
#include "game/scenes/SceneCatalog.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "game/scenes/CaptureScene.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/OutroScene.h"
#include "game/scenes/TableScreenCatalog.h"

void SceneCatalog::RegisterScenes() {
    using engine::SceneManager;
    using namespace SceneNames;
    const auto name = [](std::string_view n) { return std::string(n); };
    // The order of these calls gives the build indexes. Loading has to stay first to keep index 0,
    // and a scene inserted between others shifts those after it.
    SceneManager::RegisterScene(name(SCENE_LOADING), BuildLoadingScene);
    SceneManager::RegisterScene(name(SCENE_MAIN_MENU), BuildMainMenuScene);
    SceneManager::RegisterScene(name(SCENE_INTRO), BuildIntroScene);
    SceneManager::RegisterScene(name(SCENE_MAP), BuildMapScene);
    SceneManager::RegisterScene(name(SCENE_CAPTURE), CaptureSceneBuilder::Build);
    SceneManager::RegisterScene(name(SCENE_FIGHT), FightScene::Build);
    SceneManager::RegisterScene(name(SCENE_OUTRO), BuildOutroScene);
    SceneManager::RegisterScene(name(SCENE_GALLERY), BuildGalleryScene);
    RegisterTableScreens();
}
