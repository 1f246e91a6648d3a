/*
 * Puts together the intro screen: a summer meadow with the title and four bugs, a dialogue box
 * over it and a skip button on top. The scenery hangs under one "Scene" object whose CanvasGroup
 * is given to IntroMenuManager, while the dialogue and the button hang directly under the canvas
 * root. The skip button calls back into that manager.
 */
#include "game/scenes/IntroScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/art/GameArt.h"
#include "game/boot/GameCheck.h"
#include "game/dialogue/DialogueBoxView.h"
#include "game/dialogue/IntroOutroDialogueManager.h"
#include "game/menu/IntroMenuManager.h"
#include "game/scenes/StoryScenery.h"
#include "game/uikit/SceneSetup.h"
#include "game/uikit/UIKit.h"

void BuildIntroScene(engine::Scene&) {
    engine::GameObject::Create("GameCheck")->AddComponent<GameCheck>();
    SceneSetup::Basics();
    engine::Transform& root = SceneSetup::ScreenCanvas()->transform();
    UIKit::Background(root, UIStyle::Sky);
    const GameArt& art = GameArt::Get();
    engine::GameObject* scene = UIKit::Stretched("Scene", root);
    // One group covers sun, scenery, title and bugs, so their opacity can change together; the
    // dialogue box and the skip button lie outside it and are not affected.
    auto* group = scene->AddComponent<engine::CanvasGroup>();
    engine::Transform& s = scene->transform();
    UIKit::Picture("Sun", s, {640, 330}, {180, 180}, art.disc, UIStyle::Sun)->raycastTarget = false;
    engine::Transform& scenery = UIKit::Stretched("Scenery", s)->transform();
    StoryScenery::SummerMeadow(scenery, {-60, {{-700, 250, 1.0f}, {150, 440, 0.8f}, {880, 120, 0.6f}}});
    UIKit::LocalLabel("Title", s, {0, 380}, {1400, 140}, "ui_game_title", UIStyle::FontTitle);
    const struct { const char* species; engine::Vec2 at; } bugs[] = {
        {"HoneyBee", {-640, 60}},
        {"CabbageWhite", {-220, 140}},
        {"EmperorDragonfly", {240, 120}},
        {"ChineseMantis", {660, 40}},
    };
    // The bugs are decoration, so they are kept from catching presses.
    for (const auto& bug : bugs)
        UIKit::Picture("Bug", s, bug.at, {240, 240}, art.LargeSpeciesPicture(bug.species))->raycastTarget = false;

    // A box of no size: the object just carries the component and draws nothing.
    auto* intro = UIKit::Box("IntroMenuManager", root, {0, 0}, {0, 0})->AddComponent<IntroMenuManager>();
    intro->_sceneGroup = group;
    auto* box = DialogueBoxView::Build<IntroOutroDialogueManager>(root, "IntroDialogueBox");
    // The meadow is the intro itself: its dialogue takes the presses without a veil over it.
    if (engine::Transform* area = box->_box ? box->_box->transform().Find("ClickArea") : nullptr)
        if (auto* image = area->gameObject().GetComponent<engine::Image>()) image->color = engine::Color::Clear();
    // Above the dialogue's click catcher, so it can always be pressed. "ButtonBack" is the name
    // the autoplay bot presses on the intro and the outro.
    engine::GameObject* top = UIKit::Layer("SkipLayer", root, UIStyle::LayerDialog + 1);
    // The click callback tests this Ref, so a press after the manager is gone is ignored.
    engine::Ref<IntroMenuManager> self(intro);
    UIKit::Button("ButtonBack", top->transform(), {800, 470}, {240, 72}, "ui_skip",
                  [self] { if (self) self->OnButtonSkipClicked(); }, UIKit::ButtonKind::Secondary);
}
