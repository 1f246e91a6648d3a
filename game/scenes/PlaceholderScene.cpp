/*
 * Makes a scene builder for a plain page with a title, a back button and the usual overlays, which
 * can be registered like the builder of a finished scene.
 */
#include "game/scenes/PlaceholderScene.h"

#include "engine/core/SceneManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/scenes/GameOverlays.h"
#include "game/uikit/SceneSetup.h"
#include "game/uikit/UIKit.h"

engine::SceneBuilder PlaceholderScene::Builder(std::string titleKey, std::string backScene) {
    // Both strings are captured by value because the builder runs after this function has
    // returned. The button copies backScene again instead of moving it, so the builder can run
    // more than once.
    return [titleKey = std::move(titleKey), backScene = std::move(backScene)](engine::Scene&) {
        SceneSetup::Basics();
        engine::GameObject* canvas = SceneSetup::ScreenCanvas();
        engine::Transform& root = canvas->transform();
        UIKit::Background(root);
        UIKit::Panel("Panel", root, {0, 0}, {1000, 600});
        UIKit::LocalLabel("Title", root, {0, 150}, {900, 120}, titleKey, UIStyle::FontHeading);
        UIKit::Button("ButtonBack", root, {0, -150}, {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_back",
                      [backScene] { SceneTransitionManager::LoadScene(backScene, false); });
        // A stand-in for a game scene still offers what every game scene does (the pause menu).
        BuildGameOverlays(root);
    };
}
