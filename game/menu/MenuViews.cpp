/*
 * Assembles four menu screens from UIKit parts and wires each to its controller component. A
 * builder makes the dialog, adds the controller, gives it references to its objects, then lays out
 * rows by stepping a y coordinate down from the top. Handlers hold an engine::Ref to the
 * controller and test it before each call, so a click that finds the Ref empty does nothing. The
 * pause menu builds its own copy of the settings panel, and that panel in turn builds the reset
 * dialog, each at a higher sorting order than the one that opens it.
 */
#include "game/menu/MenuViews.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "game/flow/PauseMenuManager.h"
#include "game/localization/LocalInit.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuPanelCredits.h"
#include "game/menu/MenuPanelSettings.h"
#include "game/menu/SaveReset.h"
#include "game/settings/CloudSaveView.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/SettingBars.h"

namespace MenuViews {

namespace {

using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;

// Both the height of a row label and the distance from one row to the next, so rows meet without a
// gap.
constexpr float kRow = 96;
// Two columns centred at -390 and 390 cover -710 to -70 and 70 to 710, which leaves 140 between
// them and 70 to each edge of the 1560 wide panel.
constexpr float kColumn = 640;

// The text starts at the left edge of a 260 wide box, so labels of different length line up.
// `centre` is the middle of that box, not the start of the text.
engine::Text* RowLabel(std::string_view name, Transform& parent, Vec2 centre, std::string_view key) {
    return UIKit::LocalLabel(name, parent, centre, {260, kRow}, key, UIStyle::FontBody, TextAnchor::MiddleLeft);
}

// The reset of the save: a button on the settings panel and its two-step dialog.
void BuildReset(Transform& panel, Transform& canvas, Vec2 at, int sortingOrder) {
    // Five above the panel that opens it, so the question lies on top. From the pause menu this
    // adds up to LayerPause + 10, because the settings panel there is already at LayerPause + 5.
    UIKit::Dialog dialog = UIKit::MakeDialog("ResetDialog", canvas, {1000, 560}, "ui_reset_title", sortingOrder + 5);
    auto* reset = dialog.root->AddComponent<SaveReset>();
    reset->_dialog = dialog.root;
    Transform& body = *dialog.body;
    UIKit::LocalLabel("Question", body, {0, 60}, {900, 140}, "ui_reset_question", UIStyle::FontBody);
    engine::Text* sure = UIKit::LocalLabel("SecondConfirmation", body, {0, -50}, {900, 80}, "ui_reset_sure",
                                           UIStyle::FontBody, TextAnchor::MiddleCenter, UIStyle::Berry);
    reset->_secondConfirmation = &sure->gameObject();
    // Matches the initial _isSure of false. From here SaveReset::Refresh shows or hides it.
    sure->gameObject().SetActive(false);
    engine::Ref<SaveReset> self(reset);
    UIKit::Button("ButtonYes", body, {-180, -190}, {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_yes",
                  [self] { if (self) self->OnButtonYesClicked(); }, UIKit::ButtonKind::Danger);
    UIKit::Button("ButtonNo", body, {180, -190}, {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_no",
                  [self] { if (self) self->OnButtonNoClicked(); });
    // This button goes on the settings panel, outside the dialog, yet drives the same SaveReset.
    // It has to, since the dialog's own buttons cannot be reached until it is open.
    UIKit::Button("ButtonReset", panel, at, {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_reset_save",
                  [self] { if (self) self->OnButtonResetOpenClicked(); }, UIKit::ButtonKind::Danger);
}

}  // namespace

MenuPanelSettings* BuildSettingsPanel(Transform& canvas, int sortingOrder) {
    const Vec2 size{1560, 960};
    UIKit::Dialog dialog = UIKit::MakeDialog("PanelSettings", canvas, size, "ui_settings", sortingOrder);
    auto* settings = dialog.root->AddComponent<MenuPanelSettings>();
    // These two fields come from the MenuPanel base, which knows nothing of the dialog until they
    // are set.
    settings->_panelObject = dialog.root;
    settings->_animationTrigger = "Settings";
    engine::Ref<MenuPanelSettings> self(settings);
    Transform& body = *dialog.body;
    const float left = -size.x / 4, right = size.x / 4;
    // Positions inside a column, measured from its middle: the label box covers -320 to -60 and a
    // 340 wide control covers -30 to 310, so both stay within the column's 320 on either side.
    const float labelX = -kColumn / 2 + 130, controlX = 140;
    // The first row's centre, 480 - 190 = 290, which leaves the top of the panel to the title.
    float y = size.y / 2 - 190;

    // Device options on the left.
    Transform& device = UIKit::Box("Device", body, {left, 0}, {kColumn, size.y})->transform();
    // A page's canvas follows the browser's window: it has no window size to pick, so the
    // rows below move up into the resolution's place.
    if (!engine::CurrentPlatform().isWeb()) {
        RowLabel("ResolutionLabel", device, {labelX, y}, "ui_resolution");
        engine::Dropdown* dropdown = UIKit::Dropdown("ResolutionDropdown", device, {controlX, y}, {340, 72});
        dropdown->onValueChanged.AddListener([self](int index) { if (self) self->OnResolutionChanged(index); });
        // Set only in this branch: in the browser _resolutionDropdown stays empty, so code that
        // uses it must test it first.
        settings->_resolutionDropdown = dropdown;
        y -= kRow;
    }
    // With the resolution row above it this one is at 194 and the step rows follow at 98, 2 and
    // -94. In the browser each is 96 higher, starting at 290.
    settings->_fullScreenToggle = UIKit::Toggle("FullScreenToggle", device, {0, y}, kColumn, "ui_fullscreen");
    settings->_fullScreenToggle->onValueChanged.AddListener([self](bool on) { if (self) self->OnFullScreenToggled(on); });
    y -= kRow;
    // One row of down button, bars and up button. Member pointers let a single loop serve all
    // three rows; a new row needs its two handlers and a SettingBars field in MenuPanelSettings.
    struct StepRow {
        const char* name;
        const char* key;
        void (MenuPanelSettings::*down)();
        void (MenuPanelSettings::*up)();
        engine::Ref<SettingBars> MenuPanelSettings::*bars;
    };
    const StepRow rows[] = {
        {"Music", "ui_music", &MenuPanelSettings::OnButtonMusicDownClicked, &MenuPanelSettings::OnButtonMusicUpClicked,
         &MenuPanelSettings::_musicBars},
        {"Sounds", "ui_sounds", &MenuPanelSettings::OnButtonSoundsDownClicked,
         &MenuPanelSettings::OnButtonSoundsUpClicked, &MenuPanelSettings::_soundsBars},
        {"CaptureSpeed", "ui_capture_speed", &MenuPanelSettings::OnButtonCaptureSpeedDownClicked,
         &MenuPanelSettings::OnButtonCaptureSpeedUpClicked, &MenuPanelSettings::_captureSpeedBars},
    };
    for (const StepRow& row : rows) {
        RowLabel(std::string(row.name) + "Label", device, {labelX, y}, row.key);
        // The handlers are copied out of the row because the lambdas outlive this function, while
        // `rows` is a local array. Capturing `row` by reference would leave them with a dangling
        // reference.
        auto down = row.down;
        auto up = row.up;
        UIKit::Stepper stepper = UIKit::StepBars(std::string(row.name) + "Volume", device, {controlX, y}, 340,
                                                 [self, down] { if (self) (self.Get()->*down)(); },
                                                 [self, up] { if (self) (self.Get()->*up)(); });
        // Stores the bars in the field this row names, for example _musicBars for the first.
        settings->*row.bars = stepper.bars;
        y -= kRow;
    }

    // Gameplay options and the language on the right.
    Transform& play = UIKit::Box("Gameplay", body, {right, 0}, {kColumn, size.y})->transform();
    // Back to the first row's height, so both columns start level whatever the left one contained.
    y = size.y / 2 - 190;
    struct ToggleRow {
        const char* name;
        const char* key;
        void (MenuPanelSettings::*handler)(bool);
        engine::Ref<engine::Toggle> MenuPanelSettings::*toggle;
    };
    const ToggleRow toggles[] = {
        {"NoCaptureGimmicksToggle", "ui_no_capture_gimmicks", &MenuPanelSettings::OnNoCaptureGimmicksToggled,
         &MenuPanelSettings::_noCaptureGimmicksToggle},
        {"CapturePatternsToggle", "ui_capture_patterns", &MenuPanelSettings::OnCapturePatternsToggled,
         &MenuPanelSettings::_capturePatternsToggle},
        {"BigHandToggle", "ui_big_hand", &MenuPanelSettings::OnBigHandToggled, &MenuPanelSettings::_bigHandToggle},
        {"MetricSystemToggle", "ui_metric", &MenuPanelSettings::OnMetricSystemToggled,
         &MenuPanelSettings::_metricSystemToggle},
    };
    // Four rows at 290, 194, 98 and 2, which leaves y at -94 for the language label.
    for (const ToggleRow& row : toggles) {
        engine::Toggle* toggle = UIKit::Toggle(row.name, play, {0, y}, kColumn, row.key);
        auto handler = row.handler;
        toggle->onValueChanged.AddListener([self, handler](bool on) { if (self) (self.Get()->*handler)(on); });
        settings->*row.toggle = toggle;
        y -= kRow;
    }
    RowLabel("LanguageLabel", play, {labelX, y}, "ui_language");
    // Less than a full row, to keep the two language toggles close to their label: -94 - 76.8 =
    // -170.8. Each takes half the column, centred at -160 and 160.
    y -= kRow * 0.8f;
    settings->_englishToggle = UIKit::Toggle("EnglishToggle", play, {-kColumn / 4, y}, kColumn / 2, "ui_lang_en");
    settings->_chineseToggle = UIKit::Toggle("ChineseToggle", play, {kColumn / 4, y}, kColumn / 2, "ui_lang_zh");
    // Only switching a toggle on chooses a language. Switching it off chooses nothing and calls
    // RefreshSettings instead, so neither toggle can be used to select "no language". The Chinese
    // toggle below follows the same rule.
    settings->_englishToggle->onValueChanged.AddListener([self](bool on) {
        if (self && on) self->OnLanguageChosen(SystemLanguage::English);
        else if (self) self->RefreshSettings();
    });
    settings->_chineseToggle->onValueChanged.AddListener([self](bool on) {
        if (self && on) self->OnLanguageChosen(SystemLanguage::ChineseSimplified);
        else if (self) self->RefreshSettings();
    });

    // Centre height of the bottom row, chosen so that the lower edge of its buttons is
    // UIStyle::Padding above the panel's edge. Reset is on the left, the cloud save row in the
    // middle and Back on the right.
    const float bottom = -size.y / 2 + UIStyle::Padding + UIStyle::ButtonHeight / 2;
    BuildReset(body, canvas, {-size.x / 2 + UIStyle::Padding + UIStyle::ButtonWidth / 2 + 20, bottom}, sortingOrder);
    CloudSavePanel::BuildRow(body, canvas, {0, bottom}, sortingOrder);
    UIKit::Button("ButtonSettingsBack", body, {size.x / 2 - UIStyle::Padding - UIStyle::ButtonWidth / 2 - 20, bottom},
                  {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_back", [self] {
                      if (!self) return;
                      self->OnButtonBackToMainClicked();
                      MainMenuManager::With([](auto& menu) { menu.OpenPanelMain(); });
                  });
    // Has to come after the last control is built, since a control added to the panel later would
    // be missing from _selectables.
    for (engine::Selectable* control : dialog.root->GetComponentsInChildren<engine::Selectable>(true))
        settings->_selectables.emplace_back(control);
    return settings;
}

MenuPanelCredits* BuildCreditsPanel(Transform& canvas) {
    const Vec2 size{1200, 860};
    UIKit::Dialog dialog = UIKit::MakeDialog("PanelCredits", canvas, size, "ui_credits", UIStyle::LayerDialog);
    auto* credits = dialog.root->AddComponent<MenuPanelCredits>();
    credits->_panelObject = dialog.root;
    credits->_animationTrigger = "Credits";
    // The link addresses are this panel's settings: the pages of what the game is made with.
    credits->_links = {"https://www.libsdl.org", "https://github.com/nlohmann/json", "https://github.com/google/benchmark",
                       "https://github.com/google/googletest", "https://www.apache.org/licenses/LICENSE-2.0"};
    // Parallel to _links: the button with keys[i] passes i to OnButtonLinkClicked. A new entry
    // goes at the same place in both lists, and the loop's 5 has to grow with them.
    const char* keys[] = {"ui_credits_sdl", "ui_credits_json", "ui_credits_benchmark", "ui_credits_googletest",
                          "ui_credits_font"};
    Transform& body = *dialog.body;
    UIKit::LocalLabel("MadeBy", body, {0, size.y / 2 - 170}, {size.x - 80, 80}, "ui_credits_made_by");
    engine::Ref<MenuPanelCredits> self(credits);
    for (int i = 0; i < 5; ++i) {
        // Object names count from 1 and the index passed on from 0, so "ButtonLink1" reports 0.
        // The buttons are at 170, 74, -22, -118 and -214.
        UIKit::Button("ButtonLink" + std::to_string(i + 1), body, {0, 170.0f - 96.0f * static_cast<float>(i)},
                      {680, 76}, keys[i], [self, i] { if (self) self->OnButtonLinkClicked(i); },
                      UIKit::ButtonKind::Secondary);
    }
    UIKit::Button("ButtonCreditsBack", body, {0, -size.y / 2 + UIStyle::Padding + UIStyle::ButtonHeight / 2},
                  {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_back", [self] {
                      if (!self) return;
                      self->OnButtonBackToMainClicked();
                      MainMenuManager::With([](auto& menu) { menu.OpenPanelMain(); });
                  });
    for (engine::Selectable* control : dialog.root->GetComponentsInChildren<engine::Selectable>(true))
        credits->_selectables.emplace_back(control);
    return credits;
}

PauseMenuManager* BuildPauseMenu(Transform& canvas) {
    // The manager gets an empty box of its own beside the dialog, so that hiding the dialog's root
    // does not switch the manager's object off with it.
    engine::GameObject* holder = UIKit::Box("PauseMenuManager", canvas, {0, 0}, {0, 0});
    auto* pause = holder->AddComponent<PauseMenuManager>();
    // A page is closed by its browser: Quit is the desktop's. The title stays at the top, the
    // buttons under it, and the panel ends as far under the last one as the first is under the title.
    const bool quit = !engine::CurrentPlatform().isWeb();
    const float step = 110, top = 340, firstButton = 90, margin = 110;
    // Lower edge of the last button, three steps under the first with Quit and two without.
    // Leaving half a button's height aside, that is -240 or -130, and the panel's height becomes
    // 690 or 580, plus that half.
    const float lastBottom = firstButton - step * (quit ? 3 : 2) - UIStyle::ButtonHeight / 2;
    const float height = top - (lastBottom - margin);
    UIKit::Dialog dialog = UIKit::MakeDialog("PauseMenu", canvas, {760, height}, "ui_pause", UIStyle::LayerPause);
    pause->_pauseMenu = dialog.root;
    // The panel is moved so that its top edge stays at 340 for either height.
    const float centre = top - height / 2;
    UIKit::Rect(dialog.panel->gameObject()).SetAnchoredPosition({0, centre});
    engine::Ref<PauseMenuManager> self(pause);
    Transform& body = *dialog.body;
    const Vec2 button{440, UIStyle::ButtonHeight};
    // firstButton is measured from the canvas's middle, but the body moves with the panel, so the
    // panel's offset is taken off again.
    float y = firstButton - centre;
    UIKit::Button("ButtonContinue", body, {0, y}, button, "ui_continue", [self] { if (self) self->OnButtonContinueClicked(); });
    y -= step;
    UIKit::Button("ButtonSettings", body, {0, y}, button, "ui_settings", [self] { if (self) self->OnButtonSettingsClicked(); },
                  UIKit::ButtonKind::Secondary);
    y -= step;
    UIKit::Button("ButtonMainMenu", body, {0, y}, button, "ui_main_menu",
                  [self] { if (self) self->OnButtonMainMenuClicked(); }, UIKit::ButtonKind::Secondary);
    y -= step;
    if (quit)
        UIKit::Button("ButtonQuit", body, {0, y}, button, "ui_quit", [self] { if (self) self->OnButtonQuitClicked(); },
                      UIKit::ButtonKind::Danger);
    pause->_panelSettings = BuildSettingsPanel(canvas, UIStyle::LayerPause + 5);
    return pause;
}

}  // namespace MenuViews
