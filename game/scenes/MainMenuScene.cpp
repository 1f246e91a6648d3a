#include "game/scenes/MainMenuScene.h"

#include "engine/core/SceneManager.h"
#include "game/boot/GameCheck.h"
#include "game/flow/SceneNames.h"
#include "game/uikit/SceneSetup.h"
#include "game/uikit/UIKit.h"

void BuildMainMenuScene(engine::Scene&) {
    engine::GameObject::Create("GameCheck")->AddComponent<GameCheck>();
    SceneSetup::Basics();
    engine::Transform& root = SceneSetup::ScreenCanvas()->transform();
    UIKit::Background(root);
    UIKit::LocalLabel("Title", root, {0, 200}, {1400, 160}, "ui_game_title", UIStyle::FontTitle);
    UIKit::Button("ButtonPlay", root, {0, -150}, {360, 100}, "ui_continue",
                  [] { engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_MAP)); });
}
