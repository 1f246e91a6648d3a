/*
 * Builds the ending: the night scenery, the credits panel, two dialogue boxes and a button back.
 * OutroMenuManager receives a holder for light bugs and a list of functions that make them, so
 * bugs are created when it calls one rather than while the scene is built. The scenery, bugs and
 * credits share the "Scene" object, while the dialogue boxes and the button hang from the canvas
 * beside it.
 */
#include "game/scenes/OutroScene.h"

#include "engine/core/GameObject.h"
#include "game/art/GameArt.h"
#include "game/boot/GameCheck.h"
#include "game/dialogue/DialogueBoxView.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/IntroOutroDialogueManager.h"
#include "game/menu/OutroMenuManager.h"
#include "game/scenes/StoryScenery.h"
#include "game/uikit/SceneSetup.h"
#include "game/uikit/UIKit.h"

namespace {

// A light bug: a glowing body with its halo.
engine::GameObject* LightBug(engine::Transform& holder, float size, engine::Color glow) {
    const GameArt& art = GameArt::Get();
    // The halo is 2.4 times the body, so a bug of size 34 glows 81.6 wide. The body is its child,
    // and returning the halo lets the caller move or remove both as one.
    engine::Image* halo = UIKit::Picture("Lightbug", holder, {0, 0}, {size * 2.4f, size * 2.4f}, art.glow,
                                         engine::Color{glow.r, glow.g, glow.b, 0.6f});
    halo->raycastTarget = false;
    UIKit::Picture("Body", halo->transform(), {0, 0}, {size, size}, art.disc, glow)->raycastTarget = false;
    return &halo->gameObject();
}

}  // namespace

void BuildOutroScene(engine::Scene&) {
    engine::GameObject::Create("GameCheck")->AddComponent<GameCheck>();
    SceneSetup::Basics(UIStyle::NightSky);
    engine::Transform& root = SceneSetup::ScreenCanvas()->transform();
    UIKit::Background(root, UIStyle::NightSky);
    engine::Transform& s = UIKit::Stretched("Scene", root)->transform();
    engine::Transform& scenery = UIKit::Stretched("Scenery", s)->transform();
    StoryScenery::SummerNight(scenery, -220, {-640, 340});
    auto* outro = UIKit::Box("OutroMenuManager", root, {0, 0}, {0, 0})->AddComponent<OutroMenuManager>();
    outro->_lightbugsHolder = &UIKit::Stretched("Lightbugs", s)->transform();
    // Three kinds that differ in size and glow. Each function takes the holder as a parameter and
    // captures nothing, so it can be called any number of times.
    outro->_lightbugs = {
        [](engine::Transform& h) { return LightBug(h, 34, UIStyle::Sun); },
        [](engine::Transform& h) { return LightBug(h, 26, engine::Color::FromHex("#E8F59A")); },
        [](engine::Transform& h) { return LightBug(h, 42, engine::Color::FromHex("#FFE08A")); },
    };
    engine::Image* credits = UIKit::Panel("Credits", s, {0, 120}, {1100, 360});
    UIKit::LocalLabel("Thanks", credits->transform(), {0, 60}, {1000, 120}, "ui_outro_thanks", UIStyle::FontHeading);
    UIKit::LocalLabel("MadeBy", credits->transform(), {0, -80}, {1000, 100}, "ui_credits_made_by", UIStyle::FontBody);
    outro->_credits = &credits->gameObject();

    DialogueBoxView::Build<IntroOutroDialogueManager>(root, "IntroDialogueBox");
    DialogueBoxView::Build<DialogueManager>(root, "DialogueBox");
    // One layer above the dialogs, so the button stays within reach while a dialogue box on
    // LayerDialog is open.
    engine::GameObject* top = UIKit::Layer("BackLayer", root, UIStyle::LayerDialog + 1);
    engine::Ref<OutroMenuManager> self(outro);
    UIKit::Button("ButtonBack", top->transform(), {780, 470}, {300, 72}, "ui_outro_back",
                  [self] { if (self) self->OnButtonBackClicked(); }, UIKit::ButtonKind::Secondary);
}
