/*
 * Builds the main menu's object tree and ties it to one MainMenuManager. BuildMainMenuScene lays
 * down the backdrop, title and manager object first, then the main panel, progress widgets,
 * settings and credits panels and two popups, storing them in the manager's fields as they are
 * made. Clicks travel the other way, through small lambdas that hold an engine::Ref to the
 * component they call. The demo popup and the recovery notice also go into the manager's list of
 * blocking popups.
 */
#include "game/scenes/MainMenuScene.h"

#include "engine/core/GameObject.h"
#include "game/art/GameArt.h"
#include "game/boot/GameCheck.h"
#include "game/demo/DemoBugManager.h"
#include "game/dialogue/DialogueBoxView.h"
#include "game/dialogue/DialogueManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuViews.h"
#include "game/scenes/StoryScenery.h"
#include "game/uikit/SceneSetup.h"
#include "game/uikit/UIKit.h"

namespace {

using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;

MenuPanelMain* BuildPanelMain(Transform& root) {
    engine::Image* panel = UIKit::Panel("PanelMain", root, {0, -110}, {620, 520});
    auto* main = panel->gameObject().AddComponent<MenuPanelMain>();
    // The click handlers below outlive this function, so they capture a Ref and test it. A click
    // that arrives after the panel component is gone then does nothing instead of calling through
    // a dangling pointer.
    engine::Ref<MenuPanelMain> self(main);
    // One size for the four buttons, whose centres sit 110 apart from 165 down to -165. That keeps
    // the column centred in the 520-high panel, so a fifth button means respacing the others.
    const Vec2 size{440, UIStyle::ButtonHeight};
    Transform& p = panel->transform();
    // "ButtonPlay" is the name scripts and the autoplay bot press to carry on.
    main->_selectables = {
        UIKit::Button("ButtonPlay", p, {0, 165}, size, "ui_continue", [self] { if (self) self->OnButtonContinueClicked(); }),
        UIKit::Button("ButtonSettings", p, {0, 55}, size, "ui_settings",
                      [self] { if (self) self->OnButtonSettingsClicked(); }, UIKit::ButtonKind::Secondary),
        UIKit::Button("ButtonCredits", p, {0, -55}, size, "ui_credits",
                      [self] { if (self) self->OnButtonCreditsClicked(); }, UIKit::ButtonKind::Secondary),
        UIKit::Button("ButtonQuit", p, {0, -165}, size, "ui_quit", [self] { if (self) self->OnButtonQuitClicked(); },
                      UIKit::ButtonKind::Danger),
    };
    return main;
}

// The demo's bugs, one at a time, to bring one over.
engine::GameObject* BuildDemoPanel(Transform& root) {
    const GameArt& art = GameArt::Get();
    engine::GameObject* layer = UIKit::Stretched("DemoPanel", root);
    // The manager and its animator sit on the layer, not on the dialog inside it. They are
    // therefore not on the object that is switched off at the end of this function.
    auto* demo = layer->AddComponent<DemoBugManager>();
    UIKit::Dialog dialog = UIKit::MakeDialog("Content", layer->transform(), {1100, 820}, "ui_demo_import_title",
                                             UIStyle::LayerPopup);
    // "Content" has to match the name given to MakeDialog above, because the animator finds the
    // object it moves by that name.
    demo->_animator = UIKit::PopupAnimator(*layer, "Content");
    Transform& body = *dialog.body;
    UIKit::LocalLabel("Info", body, {0, 250}, {980, 90}, "ui_demo_import_info", UIStyle::FontSmall);
    engine::Image* frame = UIKit::Panel("BugFrame", body, {0, 20}, {420, 320}, UIStyle::Parchment);
    demo->_bugHolder = &UIKit::Box("BugHolder", frame->transform(), {0, 0}, {300, 300})->transform();
    demo->_nameText = UIKit::Label("Name", body, {0, -185}, {700, 60}, "", UIStyle::FontSubheading);
    demo->_sizeText = UIKit::Label("Size", body, {0, -240}, {700, 50}, "", UIStyle::FontBody, TextAnchor::MiddleCenter,
                                   UIStyle::InkSoft);
    // Both stars use the same full-star picture and differ by corner and tint: the favourite one
    // is top left, the shiny one top right in the sun colour. They are children of the frame added
    // after BugHolder, which puts them in front of the bug.
    demo->_favoriteStar = &UIKit::Picture("FavoriteStar", frame->transform(), {-170, 120}, {56, 56}, art.starFull)->gameObject();
    demo->_shinyStar =
        &UIKit::Picture("ShinyStar", frame->transform(), {170, 120}, {56, 56}, art.starFull, UIStyle::Sun)->gameObject();
    engine::Ref<DemoBugManager> self(demo);
    demo->_buttonLeft = &UIKit::Button("ButtonLeft", body, {-320, 20}, {96, 96}, "ui_step_down",
                                       [self] { if (self) self->OnButtonLeftClicked(); }, UIKit::ButtonKind::Secondary)
                             ->gameObject();
    demo->_buttonRight = &UIKit::Button("ButtonRight", body, {320, 20}, {96, 96}, "ui_step_up",
                                        [self] { if (self) self->OnButtonRightClicked(); }, UIKit::ButtonKind::Secondary)
                              ->gameObject();
    UIKit::Button("ButtonOk", body, {0, -330}, {UIStyle::ButtonWidth + 60, UIStyle::ButtonHeight}, "ui_demo_import_pick",
                  [self] { if (self) self->OnButtonOkClicked(); });
    // The dialog starts hidden. Its root, not the layer, is returned, so the caller's list of
    // blocking popups follows the object that is really switched on and off.
    dialog.root->SetActive(false);
    return dialog.root;
}

}  // namespace

void BuildMainMenuScene(engine::Scene&) {
    engine::GameObject::Create("GameCheck")->AddComponent<GameCheck>();
    SceneSetup::Basics();
    engine::Transform& root = SceneSetup::ScreenCanvas()->transform();
    UIKit::Background(root);
    const GameArt& art = GameArt::Get();
    // The meadow with its hills and two bugs on either side of the title.
    StoryScenery::SummerMeadow(UIKit::Stretched("Scenery", root)->transform(), {-340, {}, false});
    // The two bugs are decoration. With raycastTarget off they let the pointer through to whatever
    // lies beneath them.
    UIKit::Picture("BugLeft", root, {-700, 60}, {360, 360}, art.LargeSpeciesPicture("PeacockButterfly"))
        ->raycastTarget = false;
    UIKit::Picture("BugRight", root, {700, 60}, {360, 360}, art.LargeSpeciesPicture("HerculesBeetle"))
        ->raycastTarget = false;
    UIKit::LocalLabel("Title", root, {0, 360}, {1400, 160}, "ui_game_title", UIStyle::FontTitle);

    // A zero-sized box: it draws nothing and only carries the manager, which must exist before the
    // fields below can be filled.
    engine::GameObject* managerGo = UIKit::Box("MainMenuManager", root, {0, 0}, {0, 0});
    auto* menu = managerGo->AddComponent<MainMenuManager>();
    menu->_panelMain = BuildPanelMain(root);

    menu->_loadingLabel = &UIKit::LocalLabel("LoadingLabel", root, {0, -420}, {900, 50}, "ui_loading", UIStyle::FontSmall)->gameObject();
    menu->_progressSlider = UIKit::ProgressSlider("ProgressSlider", root, {0, -470}, {900, 36});
    menu->_versionText = UIKit::Label("Version", root, {-760, -510}, {360, 40}, "", UIStyle::FontMin,
                                      TextAnchor::MiddleLeft, UIStyle::InkSoft);

    menu->_panelSettings = MenuViews::BuildSettingsPanel(root);
    menu->_panelCredits = MenuViews::BuildCreditsPanel(root);
    menu->_blockingPopups.emplace_back(BuildDemoPanel(root));

    // Ten above the ordinary dialog layer, so the notice covers dialogs that use LayerDialog
    // itself.
    UIKit::Dialog notice = UIKit::MakeDialog("RecoveryNotice", root, {1100, 520}, "ui_save_notice_title",
                                             UIStyle::LayerDialog + 10);
    menu->_recoveryNotice = notice.root;
    // The label starts with the text about a restored backup. The manager keeps a pointer to it,
    // so the wording can be changed without rebuilding the dialog.
    menu->_recoveryNoticeText = UIKit::LocalLabel("Text", *notice.body, {0, 20}, {980, 220}, "ui_save_restored_backup",
                                                  UIStyle::FontBody);
    engine::Ref<MainMenuManager> self(menu);
    UIKit::Button("ButtonNoticeOk", *notice.body, {0, -170}, {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_confirm",
                  [self] { if (self) self->OnRecoveryNoticeClosed(); });
    menu->_blockingPopups.emplace_back(notice.root);

    DialogueBoxView::Build<DialogueManager>(root, "DialogueBox");
}
