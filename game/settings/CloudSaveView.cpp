/*
 * Puts cloud saving on screen: a settings row that opens a dialog (switch, link code for a second
 * device, field for a code from another one), and a separate dialog that asks which of two
 * differing saves to keep. All real work is handed to CloudSave, and both components poll its
 * state in Update and redraw when it has changed. Requests answer through callbacks, which hold a
 * Ref to the panel and test it before touching anything. Link code requests in both directions
 * share the _busy flag, so one must be answered before the next can start. The conflict dialog
 * exists only after Place has run.
 */
#include "game/settings/CloudSaveView.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/server/ServerAsk.h"
#include "game/uikit/UIKit.h"
#include "game/uikit/UIStyle.h"

using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;

// ---- the cloud panel ---------------------------------------------------------------------------

CloudSavePanel* CloudSavePanel::BuildRow(Transform& panel, Transform& canvas, Vec2 at, int sortingOrder) {
    const Vec2 size{1160, 800};
    UIKit::Dialog dialog = UIKit::MakeDialog("CloudSaveDialog", canvas, size, "ui_cloud_save", sortingOrder + 6);
    // The component lives on the settings panel (active while it is), so the row follows the
    // setting's availability and the dialog is driven while it is open.
    engine::GameObject* holder = UIKit::Box("CloudSaveRow", panel, at, {UIStyle::ButtonWidth, UIStyle::ButtonHeight});
    auto* view = holder->AddComponent<CloudSavePanel>();
    view->_dialog = dialog.root;
    // Every callback below captures this handle and tests it first, so a click or language change
    // that arrives after the panel is gone does nothing.
    engine::Ref<CloudSavePanel> self(view);
    engine::Button* row = UIKit::Button("ButtonCloudSave", holder->transform(), {0, 0},
                                        {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_cloud_save",
                                        [self] { if (self) self->Open(); }, UIKit::ButtonKind::Secondary);
    view->_row = &row->gameObject();
    // Only the button is hidden, not the holder: the component sits on the holder and its Update
    // must keep running to bring the row back when the service becomes available.
    row->gameObject().SetActive(CloudSave::Available());

    Transform& body = *dialog.body;
    const float width = size.x - 2 * UIStyle::Padding - 40;
    view->_state = UIKit::LocalLabel("State", body, {0, 250}, {width, 90}, CloudSave::StateKey(), UIStyle::FontBody);
    view->_toggle = UIKit::Toggle("CloudSaveToggle", body, {0, 160}, width, "ui_cloud_on");
    view->_toggle->onValueChanged.AddListener([self](bool on) { if (self) self->OnToggled(on); });

    view->_showCode = UIKit::Button("ButtonShowCode", body, {-300, 60}, {420, UIStyle::ButtonHeight},
                                    "ui_cloud_show_code", [self] { if (self) self->OnShowCodeClicked(); },
                                    UIKit::ButtonKind::Secondary);
    view->_code = UIKit::Label("Code", body, {230, 60}, {520, 90}, "", UIStyle::FontHeading);
    view->_codeHint = UIKit::Label("CodeHint", body, {0, -20}, {width, 60}, "", UIStyle::FontSmall);

    UIKit::LocalLabel("EnterCodeLabel", body, {-320, -120}, {420, 70}, "ui_cloud_enter_code", UIStyle::FontBody,
                      TextAnchor::MiddleLeft);
    engine::Image* fieldBack =
        UIKit::Panel("CodeField", body, {100, -120}, {320, 70}, UIStyle::Parchment);
    auto* field = fieldBack->gameObject().AddComponent<engine::InputField>();
    field->targetGraphic = fieldBack;
    field->textComponent = UIKit::Label("Text", fieldBack->transform(), {0, 0}, {300, 64}, "", UIStyle::FontBody);
    // Eight code characters plus the dash that ShownCode puts in, so a code can be typed just as
    // the other device displays it.
    field->characterLimit = 9;  // "ABCD-2345"
    view->_field = field;
    UIKit::Button("ButtonLink", body, {390, -120}, {200, UIStyle::ButtonHeight}, "ui_cloud_link",
                  [self] { if (self) self->OnLinkClicked(); });
    view->_message = UIKit::Label("Message", body, {0, -215}, {width, 70}, "", UIStyle::FontSmall, TextAnchor::MiddleCenter,
                                  UIStyle::Berry);
    UIKit::Button("ButtonCloudBack", body, {0, -size.y / 2 + UIStyle::Padding + UIStyle::ButtonHeight / 2},
                  {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_back", [self] { if (self) self->Close(); });
    // The state label is given its key again because the key depends on the current state. The
    // hint has a number formatted into its text, so it is built anew from the kept _codeMinutes;
    // while no code has been made it stays empty.
    UIKit::OnLanguageChange(*dialog.root, [self] {
        if (!self) return;
        if (self->_state) UIKit::SetKey(*self->_state, CloudSave::StateKey());
        if (self->_codeHint && !self->_shownCode.empty())
            self->_codeHint->SetText(UIKit::Format("ui_cloud_code_is", {std::to_string(self->_codeMinutes)}));
    });
    return view;
}

// Splits an eight-character code in the middle for reading, "ABCD2345" to "ABCD-2345". Any other
// length, the empty string included, comes back unchanged.
std::string CloudSavePanel::ShownCode(const std::string& code) {
    if (code.size() != 8) return code;
    return code.substr(0, 4) + "-" + code.substr(4);
}

// Turns the ret of a link request into a text key, for making a code as well as redeeming one.
// Only 0 means success; -1 (no answer) and every unlisted value fall through to the general
// failure text.
const char* CloudSavePanel::LinkMessageKey(int ret) {
    switch (ret) {
        case 0: return "cloud_link_done";
        case 8: return "cloud_link_wrong";
        case 9: return "cloud_link_expired";
        case 10: return "cloud_link_used";
        case 7: return "cloud_link_busy";
        case 1: return "cloud_link_wrong";
        default: return "cloud_link_failed";
    }
}

// A null or empty key clears the line; the null test has to come before the character is read.
void CloudSavePanel::ShowMessage(const char* key) {
    if (!_message) return;
    if (key == nullptr || *key == '\0') {
        _message->SetText("");
        return;
    }
    UIKit::SetKey(*_message, key);
}

// Retry runs first so that the switch and the state text are read after it. The state is
// remembered in _shownState, which lets Update redraw only on a later change.
void CloudSavePanel::Open() {
    if (_dialog) _dialog->SetActive(true);
    CloudSave::Retry();  // the player looks again: a service that could not be reached is tried again
    // Set without notifying, since this only mirrors the current setting; a notification would run
    // OnToggled and switch the service.
    if (_toggle) _toggle->SetIsOnWithoutNotify(CloudSave::IsOn());
    _shownState = CloudSave::CurrentState();
    if (_state) UIKit::SetKey(*_state, CloudSave::StateKey());
    ShowMessage(nullptr);
}

// Hides the dialog and nothing more. A request still under way goes on, and its answer is handled
// as usual because the component lives on the row's holder, not in the dialog.
void CloudSavePanel::Close() {
    if (_dialog) _dialog->SetActive(false);
}

bool CloudSavePanel::IsOpen() const { return _dialog && _dialog->activeSelf(); }

void CloudSavePanel::Update() {
    const bool available = CloudSave::Available();
    // Done before the IsOpen test, as the row has to follow availability while the dialog is
    // closed too.
    if (_row && _row->activeSelf() != available) _row->SetActive(available);
    if (!IsOpen()) return;
    if (CloudSave::CurrentState() != _shownState) {
        _shownState = CloudSave::CurrentState();
        if (_state) UIKit::SetKey(*_state, CloudSave::StateKey());
        if (_toggle) _toggle->SetIsOnWithoutNotify(CloudSave::IsOn());
    }
    // A code can be asked for only while cloud saving is on and no link request is waiting. The
    // comparison below avoids setting the button again on every frame.
    const bool canShow = CloudSave::IsOn() && !_busy;
    if (_showCode && _showCode->interactable != canShow) _showCode->SetInteractable(canShow);
}

// Switching off takes effect at once, while switching on is answered later through the callback.
// Until then the switch stays where the player put it.
void CloudSavePanel::OnToggled(bool on) {
    ShowMessage(nullptr);
    if (!on) {
        CloudSave::TurnOff();
        return;
    }
    engine::Ref<CloudSavePanel> self(this);
    CloudSave::TurnOn([self](bool ok) {
        if (!self) return;
        if (!ok) {
            self->ShowMessage("cloud_link_failed");
            // Must not notify: that would call OnToggled(false), which clears the failure message
            // just shown and calls TurnOff.
            if (self->_toggle) self->_toggle->SetIsOnWithoutNotify(false);
        }
    });
}

void CloudSavePanel::OnShowCodeClicked() {
    if (_busy) return;
    // Blocks both this button and the link button until the callback clears it, so CloudSave has
    // to answer every request, failed ones included.
    _busy = true;
    ShowMessage(nullptr);
    engine::Ref<CloudSavePanel> self(this);
    CloudSave::MakeLinkCode([self](const std::string& code, std::int64_t expires, int ret) {
        if (!self) return;
        self->_busy = false;
        if (code.empty()) {
            // An empty code counts as failure whatever ret says. A ret of 0 is changed to -1,
            // because LinkMessageKey(0) would give the success text.
            self->ShowMessage(LinkMessageKey(ret == 0 ? -1 : ret));
            return;
        }
        // The code is the player's to read on the screen; it is never written to the log.
        self->_shownCode = code;
        if (self->_code) self->_code->SetText(ShownCode(code));
        const std::int64_t left = expires - ServerAsk::GetNowTimeMilliseconds();
        // From the service's end time and this device's clock, which may be off: kept to 1..60.
        self->_codeMinutes = static_cast<int>(std::clamp<std::int64_t>((left + 59'999) / 60'000, 1, 60));
        if (self->_codeHint)
            self->_codeHint->SetText(UIKit::Format("ui_cloud_code_is", {std::to_string(self->_codeMinutes)}));
    });
}

void CloudSavePanel::OnLinkClicked() {
    if (_busy || !_field) return;
    const std::string typed = _field->text();
    // Leaves before _busy is set, since no callback would follow to clear it.
    if (typed.empty()) return;
    _busy = true;
    ShowMessage(nullptr);
    engine::Ref<CloudSavePanel> self(this);
    CloudSave::Join(typed, [self](int ret) {
        if (!self) return;
        self->_busy = false;
        self->ShowMessage(LinkMessageKey(ret));
        // The field is emptied only on success, so a mistyped code stays there to be corrected.
        if (ret == 0 && self->_field) self->_field->SetTextWithoutNotify("");
        // Read back after either result, so that the switch shows what CloudSave now reports.
        if (self->_toggle) self->_toggle->SetIsOnWithoutNotify(CloudSave::IsOn());
    });
}

void CloudSavePanel::DumpState(nlohmann::json& out) const {
    out["available"] = CloudSave::Available();
    out["on"] = CloudSave::IsOn();
    out["state"] = CloudSave::StateKey();
    out["open"] = IsOpen();
    // Reports only that a code has been made, never the code itself. Closing the dialog does not
    // reset it.
    out["codeShown"] = !_shownCode.empty();
}

// ---- the choice between two saves --------------------------------------------------------------

void CloudConflictDialog::Place() {
    // Runs on every call, even when the dialog object already exists, so Install has to bear being
    // repeated.
    CloudSave::Install();
    if (engine::FindObjectOfType<CloudConflictDialog>() != nullptr) return;
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("CloudConflictDialog");
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = UIStyle::LayerCurtain + 5;  // above every screen, under the save banner
    go->AddComponent<CloudConflictDialog>();
}

// Keeps the object through scene changes, so a conflict can be shown in whichever scene is loaded
// and Place finds the existing instance.
void CloudConflictDialog::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

// Builds the dialog once, at the first conflict; later calls return at once and the hidden dialog
// is used again.
void CloudConflictDialog::Build() {
    if (_dialog) return;
    const Vec2 size{1240, 800};
    UIKit::Dialog dialog = UIKit::MakeDialog("CloudConflict", gameObject().transform(), size, "ui_cloud_conflict_title",
                                             UIStyle::LayerCurtain + 5);
    _dialog = dialog.root;
    Transform& body = *dialog.body;
    UIKit::LocalLabel("Question", body, {0, 210}, {size.x - 120, 150}, "ui_cloud_conflict_text", UIStyle::FontBody);
    const char* heads[2] = {"ui_cloud_this_device", "ui_cloud_the_cloud"};
    for (int side = 0; side < 2; ++side) {
        // Columns 500 wide centred at -300 and 300 leave a gap of 100 between them. The three
        // lines in each sit at y 25, -35 and -95.
        const float x = side == 0 ? -300.0f : 300.0f;
        Transform& column = UIKit::Panel(side == 0 ? "Local" : "Cloud", body, {x, -10}, {500, 280}, UIStyle::Parchment)
                                ->transform();
        UIKit::LocalLabel("Head", column, {0, 95}, {460, 60}, heads[side], UIStyle::FontSubheading);
        for (int line = 0; line < 3; ++line) {
            engine::Text* text = UIKit::Label("Line" + std::to_string(line), column, {0, 25.0f - 60.0f * line},
                                              {460, 56}, "", UIStyle::FontBody);
            (side == 0 ? _localLines : _cloudLines)[line] = text;
        }
    }
    // The two buttons only pass the choice on: false keeps this device's save, true the cloud's.
    // The dialog closes when Update sees that the state is no longer Conflict.
    UIKit::Button("ButtonKeepLocal", body, {-300, -250}, {460, UIStyle::ButtonHeight}, "ui_cloud_keep_this",
                  [] { CloudSave::Choose(false); });
    UIKit::Button("ButtonKeepCloud", body, {300, -250}, {460, UIStyle::ButtonHeight}, "ui_cloud_keep_cloud",
                  [] { CloudSave::Choose(true); });
    engine::Ref<CloudConflictDialog> self(this);
    UIKit::OnLanguageChange(*dialog.root, [self] { if (self) self->Fill(); });
}

// Takes both summaries at the moment of the call, when a conflict appears and again on a language
// change, as the words are formatted into the text. The order day, coins, bugs must be the same
// for both sides so that the rows can be compared.
void CloudConflictDialog::Fill() {
    const CloudSave::Summary sides[2] = {CloudSave::LocalSummary(), CloudSave::CloudSummary()};
    for (int side = 0; side < 2; ++side) {
        const CloudSave::Summary& s = sides[side];
        const std::string values[3] = {UIKit::Format("ui_cloud_day", {std::to_string(s.day)}),
                                       UIKit::Format("ui_cloud_coins", {std::to_string(s.coins)}),
                                       UIKit::Format("ui_cloud_bugs", {std::to_string(s.bugs)})};
        for (int line = 0; line < 3; ++line)
            if (engine::Text* text = (side == 0 ? _localLines : _cloudLines)[line].Get()) text->SetText(values[line]);
    }
}

bool CloudConflictDialog::IsShown() const { return _dialog && _dialog->activeSelf(); }

void CloudConflictDialog::Update() {
    const bool conflict = CloudSave::CurrentState() == CloudSave::State::Conflict;
    // Acts only on a change. Before the first conflict both sides are false, so nothing is built
    // for players who never meet one.
    if (conflict == IsShown()) return;
    Build();
    // Filled before it is made visible, so the figures of an earlier conflict do not appear.
    if (conflict) Fill();
    if (_dialog) _dialog->SetActive(conflict);
    engine::Log::Info(conflict ? "CloudConflictDialog: shown" : "CloudConflictDialog: closed");
}

void CloudConflictDialog::DumpState(nlohmann::json& out) const {
    out["shown"] = IsShown();
    // Asked from CloudSave afresh, so the figures are there without a dialog and may be newer than
    // those on its labels.
    const CloudSave::Summary local = CloudSave::LocalSummary(), cloud = CloudSave::CloudSummary();
    out["local"] = {{"day", local.day}, {"coins", local.coins}, {"bugs", local.bugs}};
    out["cloud"] = {{"day", cloud.day}, {"coins", cloud.coins}, {"bugs", cloud.bugs}};
}
