/*
 * Builds and drives the dialog for one caught bug: its details, renaming, levelling, favourite
 * mark, team choice and sale, plus the confirmations for selling one bug or a whole selection.
 * Build makes the widgets once and leaves the dialog hidden; an owner then gives it a bug through
 * Refresh(bug) and shows it with Open. Click handlers check the rules, change the bug or ask
 * CollectionManager, and call the plain Refresh to redraw everything from _bug. Renaming shares
 * one static editing flag, which also silences the panel's keyboard shortcuts. Callbacks that may
 * run late hold Refs and test them before use.
 */
#include "game/collection/BugPanel.h"
#include "game/widgets/RewardFX.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SmallScreen.h"
#include "game/ads/AdsBridge.h"
#include "game/art/GameArt.h"
#include "game/audio/SoundsManager.h"
#include "game/bugs/BugsParams.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/CollectionWidgets.h"
#include "game/fight/CardDataObject.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/shiny/ShinyUpgrade.h"
#include "game/tutorial/TipsManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/TooltipOnHover.h"
#include "game/widgets/UIParams.h"
#include "game/widgets/UIBug.h"

using engine::Vec2;
using UIKit::ButtonKind;

// ---- BugNameDisplay --------------------------------------------------------------------------------

namespace {

// One name is edited at a time, whichever panel shows it.
struct State {
    // Set by StartEdit and cleared by OnEndEdit. BugPanel::Update reads it so that typing A or D
    // in a name does not page to another bug.
    bool isTextBeingEdited = false;
};

// The state is created on first use, so no other static initialiser can reach it too early.
State& S() {
    static State state;
    return state;
}

// The code points of UTF-8 text; false for broken text (bad lead or continuation bytes, overlong
// forms, surrogates, values past U+10FFFF).
bool DecodeUtf8(std::string_view s, std::vector<char32_t>& out) {
    // Code points are appended as they are decoded, so after a false return out still holds those
    // before the fault. Callers must go by the return value, not by out.
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the number of continuation bytes and the top bits of the value. For
        // E2 82 AC, extra is 2 and cp starts at 2; the loop below makes it 0x82 and then 0x20AC,
        // the euro sign. A stray continuation byte such as 0x80 matches no pattern and fails.
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) cp = b;
        else if ((b & 0xE0) == 0xC0) { extra = 1; cp = b & 0x1F; }
        else if ((b & 0xF0) == 0xE0) { extra = 2; cp = b & 0x0F; }
        else if ((b & 0xF8) == 0xF0) { extra = 3; cp = b & 0x07; }
        else return false;
        // The last continuation byte sits at i + extra, so that index must lie inside the text
        // before the loop reads it. With i = 4, extra = 2 and a size of 6, index 6 is past the end
        // and the text is refused.
        if (i + static_cast<std::size_t>(extra) >= s.size()) {
            if (extra > 0) return false;  // cut short
        }
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) return false;
            // Each continuation byte carries six bits of the value, below the two marker bits
            // checked just above.
            cp = (cp << 6) | (c & 0x3F);
        }
        // Indexed by extra: the smallest value that needs that many continuation bytes. C1 81
        // decodes to 0x41, which is below 0x80 and so is an overlong form of the letter A.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Strips spaces and tabs at both ends. The result is a view into the caller's text and is valid
// only as long as that text; other blanks, such as a no-break space, stay.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

bool BugNameDisplay::IsTextBeingEdited() { return S().isTextBeingEdited; }
// Puts the flag back to "nobody is editing"; without this, an edit cut off by a restart would keep
// the panel's keys silent.
void BugNameDisplay::ResetStatics() { S() = State{}; }

// Returns the text key of the reason a name is refused, or an empty view when it is acceptable.
// The checks run in order: encoding, control characters, then length. Blank text passes here,
// since OnEndEdit turns it into a default name.
std::string_view BugNameDisplay::NameRefusal(std::string_view text) {
    std::vector<char32_t> points;
    if (!DecodeUtf8(text, points)) return "ui_rename_refused_utf8";
    // Control characters are looked for in the untrimmed text, so a tab is refused even at the
    // ends, where Trimmed would have removed it.
    for (char32_t cp : points)
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F)) return "ui_rename_refused_chars";
    std::vector<char32_t> trimmed;
    // This second decode cannot fail: the whole text was valid, and trimming removes only
    // single-byte characters, so it never cuts a sequence in half.
    DecodeUtf8(Trimmed(text), trimmed);
    // The limit counts code points, not bytes: a name of five two-byte letters has length 5, not
    // 10.
    if (static_cast<int>(trimmed.size()) > kMaxNameLength) return "ui_rename_refused_long";
    return {};
}

// Shows the bug's name in a locked field; only StartEdit unlocks it. The text is set without
// notifying, so showing a name is not taken for an edit. A null bug empties the field.
void BugNameDisplay::Initialize(const BugDataPtr& bug) {
    _bug = bug;
    if (!_field) return;
    _field->SetTextWithoutNotify(bug ? bug->DisplayName() : std::string());
    _field->interactable = false;
}

void BugNameDisplay::StartEdit() {
    if (!_field || !_bug) return;
    // The flag goes up before the field is selected, because the end-edit listener added in
    // BugPanel::Build ignores everything while it is down.
    S().isTextBeingEdited = true;
    _field->interactable = true;
    if (auto* events = engine::EventSystem::current()) events->SetSelectedGameObject(&_field->gameObject());
}

// Finishes an edit: a refused name is replaced by the old one and gives false, an accepted one is
// stored and marked for saving. The flag is cleared first, so every way out of this method leaves
// the keyboard shortcuts working again.
bool BugNameDisplay::OnEndEdit(const std::string& text) {
    S().isTextBeingEdited = false;
    // The field is not locked here, inside its own end-edit callback; LateUpdate does it once,
    // later in the frame.
    _lockAtFrameEnd = true;
    if (!_bug) return false;
    if (const std::string_view refusal = NameRefusal(text); !refusal.empty()) {
        engine::Log::Info("Rename refused: " + std::string(refusal));
        CollectionRefusal::Refuse(refusal);
        // Puts the stored name back, so the field does not go on showing text that was never
        // accepted.
        if (_field) _field->SetTextWithoutNotify(_bug->DisplayName());
        return false;
    }
    // Copied into a string of its own before the field is changed, because Trimmed only returns a
    // view into text.
    std::string name(Trimmed(text));
    // A name of nothing but spaces trims to empty and becomes the species' default name, or stays
    // empty when the bug has no species data.
    if (name.empty()) name = _bug->DataObject() ? _bug->DataObject()->DefaultName() : std::string();
    if (_field) _field->SetTextWithoutNotify(name);
    _bug->SetDisplayName(name);
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
    engine::Log::Info("Renamed a bug to " + name);
    return true;
}

// Carries out the lock that OnEndEdit asked for. The request is dropped at once, so it acts a
// single time per edit.
void BugNameDisplay::LateUpdate() {
    if (!_lockAtFrameEnd) return;
    _lockAtFrameEnd = false;
    if (_field && gameObject().activeInHierarchy()) _field->interactable = false;
}

// ---- BugPanel --------------------------------------------------------------------------------------

BugPanel* BugPanel::Build(engine::Transform& parent, bool isCapture, bool isCollection) {
    const GameArt& art = GameArt::Get();
    UIKit::Dialog dialog = UIKit::MakeDialog("BugPanel", parent, {1600, 920}, "", UIStyle::LayerPopup);
    auto* panel = dialog.root->AddComponent<BugPanel>();
    panel->_root = dialog.root;
    engine::Transform& p = *dialog.body;
    // The callbacks hold this Ref instead of the raw pointer and test it first, so one that fires
    // without a live panel does nothing.
    engine::Ref<BugPanel> self(panel);
    // Turns a member function into a click callback with that test built in, so each button below
    // needs to name only its handler.
    const auto call = [self](void (BugPanel::*fn)()) {
        return [self, fn] {
            if (self) (self.Get()->*fn)();
        };
    };
    using engine::TextAnchor;

    // Left: the bug and its details.
    panel->_picture = UIBug::Create("Picture", p, {-520, 220}, 300, static_cast<const BugDataObject*>(nullptr));
    const UIKit::IconButtonParts favorite = UIKit::MakeIconButton("ButtonFavorite", p, {-730, 390}, {80, 80}, art.heart,
                                               call(&BugPanel::OnFavoriteButtonClicked), ButtonKind::Plain, ESoundName::ClicHigh);
    panel->_buttonFavorite = favorite.button;
    panel->_favoriteIcon = favorite.icon;
    panel->_teamCheck = UIKit::Picture("TeamCheck", p, {-640, 390}, {48, 48}, art.checkmark, UIStyle::Grass);
    panel->_backupCheck = UIKit::Picture("BackupCheck", p, {-590, 390}, {44, 44}, art.checkmark, UIStyle::InkSoft);
    // Stars 42 wide are set 46 apart, which leaves gaps of 4: the first is at x = -400, the second
    // at -354.
    for (std::size_t i = 0; i < panel->_shinyStars.size(); ++i)
        panel->_shinyStars[i] = UIKit::Picture("ShinyStar" + std::to_string(i + 1), p, {-400.0f + 46 * static_cast<float>(i), 390}, {42, 42}, art.starFull);
    panel->_shinyIcon = UIKit::Panel("ShinyIcon", p, {-260, 390}, {110, 40}, UIStyle::Sun);
    UIKit::LocalLabel("Text", panel->_shinyIcon->transform(), {0, 0}, {106, 38}, "ui_shiny", UIStyle::FontMin, TextAnchor::MiddleCenter,
                      UIStyle::InkLight);
    panel->_newTag = UIKit::Panel("NewTag", p, {-260, 340}, {110, 40}, UIStyle::Water);
    UIKit::LocalLabel("Text", panel->_newTag->transform(), {0, 0}, {106, 38}, "ui_new", UIStyle::FontMin, TextAnchor::MiddleCenter,
                      UIStyle::InkLight);

    engine::Image* fieldBack = UIKit::Picture("NameField", p, {-560, 40}, {440, 64}, art.button, UIStyle::Parchment);
    auto* field = fieldBack->gameObject().AddComponent<engine::InputField>();
    field->targetGraphic = fieldBack;
    // Renaming starts with the old name selected: typing replaces it.
    engine::Image* selection = UIKit::Block("Selection", fieldBack->transform(), {0, 0}, {420, 44}, UIStyle::Sun);
    selection->raycastTarget = false;
    selection->SetEnabled(false);
    field->selectionHighlight = selection;
    field->textComponent = UIKit::Label("Text", fieldBack->transform(), {0, 0}, {420, 60}, "", UIStyle::FontBody);
    // The field limits what can be typed, and NameRefusal checks the length again when the edit
    // ends.
    field->characterLimit = BugNameDisplay::kMaxNameLength;
    auto* name = fieldBack->gameObject().AddComponent<BugNameDisplay>();
    name->_field = field;
    engine::Ref<BugNameDisplay> nameRef(name);
    // OnEndEdit clears the flag, so a second end-edit event from the same edit is dropped here and
    // the bug is not renamed twice.
    field->onEndEdit.AddListener([nameRef](const std::string& text) {
        if (nameRef && BugNameDisplay::IsTextBeingEdited()) nameRef->OnEndEdit(text);
    });
    panel->_name = name;
    panel->_buttonRename = UIKit::Button("ButtonRename", p, {-245, 40}, {170, 64}, "ui_rename", call(&BugPanel::OnRenameButtonClicked),
                                         ButtonKind::Secondary);
    panel->_rarity = UIKit::Label("Rarity", p, {-640, -26}, {240, 40}, "", UIStyle::FontBody, TextAnchor::MiddleLeft);
    for (std::size_t i = 0; i < panel->_rarityStars.size(); ++i)
        panel->_rarityStars[i] = UIKit::Picture("RarityStar" + std::to_string(i + 1), p, {-470.0f + 40 * static_cast<float>(i), -26}, {36, 36},
                                                art.starFull, UIStyle::Sun);
    // The detail lines span x = -780 to -120. The type text is moved right by 40 and made 80
    // narrower, which keeps that right edge and leaves room for the icon.
    const float detailX = -450, detailW = 660;
    panel->_scientificName = UIKit::Label("ScientificName", p, {detailX, -80}, {detailW, 36}, "", UIStyle::FontSmall, TextAnchor::MiddleLeft,
                                          UIStyle::InkSoft);
    panel->_description = UIKit::Label("Description", p, {detailX, -160}, {detailW, 110}, "", UIStyle::FontMin, TextAnchor::UpperLeft);
    panel->_catchLine = UIKit::Label("CatchLine", p, {detailX, -248}, {detailW, 36}, "", UIStyle::FontSmall, TextAnchor::MiddleLeft);
    panel->_sizeLine = UIKit::Label("SizeLine", p, {detailX, -292}, {detailW, 36}, "", UIStyle::FontSmall, TextAnchor::MiddleLeft);
    panel->_personality = UIKit::Label("Personality", p, {detailX, -336}, {detailW, 36}, "", UIStyle::FontSmall, TextAnchor::MiddleLeft);
    panel->_typeIcon = UIKit::Picture("TypeIcon", p, {-750, -396}, {52, 52}, nullptr);
    panel->_typeText = UIKit::Label("TypeText", p, {detailX + 40, -396}, {detailW - 80, 40}, "", UIStyle::FontSmall, TextAnchor::MiddleLeft);

    // Right: level, stats, cards and actions; the shiny upgrade area takes its place when open.
    engine::GameObject* right = UIKit::Box("NormalSide", p, {360, 0}, {800, 900});
    engine::Transform& r = right->transform();
    engine::GameObject* levelUp = UIKit::Box("LevelUpGroup", r, {0, 320}, {800, 90});
    panel->_levelUpGroup = levelUp;
    panel->_levelText = UIKit::Label("Level", levelUp->transform(), {-270, 0}, {240, 60}, "", UIStyle::FontSubheading, TextAnchor::MiddleLeft);
    panel->_buttonLevelUp = UIKit::Button("ButtonLevelUp", levelUp->transform(), {60, 0}, {240, 76}, "ui_level_up",
                                          call(&BugPanel::OnLevelUpButtonClicked), ButtonKind::Primary, ESoundName::None);
    // Made in the same place as the plain level-up button; Refresh moves the two apart when the
    // video is on offer.
    panel->_buttonLevelUpAd = UIKit::Button("ButtonLevelUpAd", levelUp->transform(), {60, 0}, {240, 76}, "ui_watch_ad",
                                            call(&BugPanel::OnLevelUpAdButtonClicked), ButtonKind::Secondary);
    panel->_levelUpCost = UIKit::Counter("Cost", levelUp->transform(), {300, 0}, art.candy, "0", 190);
    engine::GameObject* maxLevel = UIKit::Box("MaxLevelGroup", r, {0, 320}, {800, 90});
    panel->_maxLevelGroup = maxLevel;
    UIKit::LocalLabel("Caption", maxLevel->transform(), {-230, 0}, {320, 60}, "ui_max_level", UIStyle::FontSubheading, TextAnchor::MiddleLeft);
    panel->_maxLevelText = UIKit::Label("Level", maxLevel->transform(), {40, 0}, {200, 60}, "", UIStyle::FontSubheading, TextAnchor::MiddleLeft);
    // The order strength, defense, energy must match the values and ivs arrays in Refresh, which
    // fill these rows by index.
    const char* statKeys[] = {"ui_strength", "ui_defense", "ui_energy"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows go down in steps of 62: y = 216, 154 and 92.
        const float y = 216 - 62 * static_cast<float>(i);
        panel->_stats[i] = StatDisplay::Create(std::string("Stat") + std::to_string(i + 1), r, {-20, y}, statKeys[i], 680);
        panel->_statStars[i] = UIKit::Picture("StatStar" + std::to_string(i + 1), r, {350, y}, {36, 36}, art.starFull, UIStyle::Sun);
    }
    UIKit::LocalLabel("CardsTitle", r, {-300, 10}, {200, 50}, "ui_cards", UIStyle::FontBody, TextAnchor::MiddleLeft);
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Image* card = UIKit::Panel("Card" + std::to_string(i + 1), r, {-250 + 250 * static_cast<float>(i), -60}, {236, 80}, UIStyle::Sand);
        panel->_cards[i] = UIKit::Label("Text", card->transform(), {0, 0}, {224, 76}, "", UIStyle::FontMin);
    }
    panel->_buttonSell = UIKit::Button("ButtonSell", r, {-250, -210}, {240, 76}, "ui_sell", call(&BugPanel::OnButtonSellClicked),
                                       ButtonKind::Danger);
    panel->_sellPrice = UIKit::Counter("SellPrice", r, {-30, -210}, art.candy, "0", 180);
    // Select, Unselect and Keep share one spot, so no more than one may be visible. Initialize
    // shows Keep only in capture mode, and Refresh picks between the other two elsewhere.
    panel->_buttonSelect = UIKit::Button("ButtonSelect", r, {240, -210}, {280, 76}, "ui_select", call(&BugPanel::OnSelectButtonClicked),
                                         ButtonKind::Primary, ESoundName::ClicHigh);
    const UIKit::ButtonParts unselect = UIKit::MakeButton("ButtonUnselect", r, {240, -210}, {280, 76}, "ui_unselect",
                                                         call(&BugPanel::OnUnselectButtonClicked), ButtonKind::Secondary,
                                                         ESoundName::ClicLow);
    panel->_buttonUnselect = unselect.button;
    // On a phone "Remove from team", drawn larger, needs a wider button: it grows away from the
    // sell price beside it.
    engine::ShiftOnSmallScreen::On(unselect.button->gameObject(), {10, 0}, {40, 0});
    engine::ShiftOnSmallScreen::On(unselect.caption->gameObject(), {}, {40, 0});
    panel->_buttonKeep = UIKit::Button("ButtonKeep", r, {240, -210}, {280, 76}, "ui_keep", call(&BugPanel::OnButtonKeepClicked));
    // Made without a callback, because the controller it opens does not exist yet; the listener is
    // added once _shiny has been built.
    panel->_buttonShinyUpgrade = UIKit::Button("ButtonShinyUpgrade", r, {-130, -320}, {360, 72}, "ui_shiny_upgrade", {}, ButtonKind::Primary);
    // On a phone a little further below Sell (110 units apart), so both targets reach the minimum.
    panel->_buttonShinyUpgrade->gameObject().AddComponent<engine::ShiftOnSmallScreen>()->offset = {0, -12};
    panel->_shinyTooltip = panel->_buttonShinyUpgrade->gameObject().AddComponent<TooltipOnHover>();
    panel->_shinyTooltip->_tooltipKey = "shiny_upgrade_tooltip";

    // The panel's Close belongs to its normal side: the shiny upgrade, which takes that side's place,
    // has its own Close beside its confirm button.
    panel->_buttonClose = UIKit::Button("ButtonClose", r, {680 - 360, 396}, {170, 64}, "ui_close", call(&BugPanel::OnButtonCloseClicked),
                                        ButtonKind::Secondary);
    panel->_buttonLeft = UIKit::IconButton("ButtonLeft", dialog.root->transform(), {-870, 0}, {80, 120}, art.arrowLeft,
                                           call(&BugPanel::OnButtonLeftClicked), ButtonKind::Primary, ESoundName::BookPage);
    panel->_buttonRight = UIKit::IconButton("ButtonRight", dialog.root->transform(), {870, 0}, {80, 120}, art.arrowRight,
                                            call(&BugPanel::OnButtonRightClicked), ButtonKind::Primary, ESoundName::BookPage);

    // The shiny upgrade reaches the panel only through these callbacks, each of which copes with a
    // panel that is gone: target then gives an empty pointer and the others do nothing or allow.
    ShinyUpgradeHost shinyHost;
    shinyHost.target = [self] { return self ? self->Bug() : BugDataPtr(); };
    // Reads the answer off the button that Refresh enables or disables, so the rule for boots and
    // star room is written in one place only.
    shinyHost.upgradeAllowed = [self] { return !(self && self->_buttonShinyUpgrade && !self->_buttonShinyUpgrade->interactable); };
    // Hiding the arrows also stops the arrow keys, since Update acts only on a side whose button
    // is active. The next Refresh brings back those that apply.
    shinyHost.hideArrows = [self] {
        if (!self) return;
        if (self->_buttonLeft) self->_buttonLeft->gameObject().SetActive(false);
        if (self->_buttonRight) self->_buttonRight->gameObject().SetActive(false);
    };
    shinyHost.refresh = [self] {
        if (self) self->Refresh();
    };
    shinyHost.dialogLayer = panel->gameObject().transform().parent();
    panel->_shiny = ShinyUpgradeController::Build(p, std::move(shinyHost), *right);
    panel->_buttonShinyUpgrade->onClick.AddListener([self] {
        if (self && self->_shiny) self->_shiny->OnButtonShinyUpgradeOpenClicked();
    });
    panel->_sellConfirmation = nullptr;
    {
        // The bug on sale under the question, its marks either side, the prices and the buttons
        // below; Close in the title row, inside the top-right corner.
        UIKit::Dialog sell = UIKit::MakeDialog("SellOneConfirmation", dialog.root->transform(), {760, 540}, "ui_sell_one_confirm",
                                               UIStyle::LayerDialog);
        auto* confirm = sell.root->AddComponent<BugPanelSellConfirmation>();
        confirm->_root = sell.root;
        confirm->_panel = panel;
        engine::Ref<BugPanelSellConfirmation> c(confirm);
        engine::Transform& b = *sell.body;
        // The question takes the title row left of Close, so a long one never runs under it.
        if (sell.title) {
            // The title is centred at -70 and 560 wide, so it ends at x = 210, and Close, 140 wide
            // at 290, begins at 220.
            UIKit::Rect(sell.title->gameObject()).SetAnchoredPosition({-70, 214});
            UIKit::Rect(sell.title->gameObject()).SetSizeDelta({560, 72});
        }
        confirm->_bugPicture = UIBug::Create("Bug", b, {0, 95}, 140, static_cast<const BugDataObject*>(nullptr));
        confirm->_shinyMark = UIKit::Panel("ShinyMark", b, {-200, 95}, {140, 40}, UIStyle::Sun);
        UIKit::LocalLabel("Text", confirm->_shinyMark->transform(), {0, 0}, {136, 38}, "ui_shiny", UIStyle::FontMin,
                          TextAnchor::MiddleCenter, UIStyle::InkLight);
        confirm->_favoriteMark = UIKit::Picture("FavoriteMark", b, {200, 95}, {44, 44}, art.heart);
        confirm->_price = UIKit::Counter("Price", b, {-170, BugPanelSellConfirmation::kPriceY}, art.candy, "0", 200);
        confirm->_doublePrice = UIKit::Counter("DoublePrice", b, {170, BugPanelSellConfirmation::kPriceY}, art.candy, "0", 200);
        confirm->_sellButton = UIKit::Button("ButtonSellYes", b, {-170, BugPanelSellConfirmation::kButtonY}, {280, 80}, "ui_sell",
                                             [c] { if (c) c->OnYesClicked(); }, ButtonKind::Danger);
        confirm->_sellDoubleButton = UIKit::Button("ButtonSellDouble", b, {170, BugPanelSellConfirmation::kButtonY}, {280, 80},
                                                   "ui_sell_double", [c] { if (c) c->OnAdClicked(); });
        UIKit::Button("ButtonSellClose", b, {290, 214}, {140, 56}, "ui_close", [c] { if (c) c->OnCloseClicked(); }, ButtonKind::Secondary);
        panel->_sellConfirmation = confirm;
    }
    // Runs after all buttons exist, because it switches three of them on or off.
    panel->Initialize(isCapture, isCollection);
    dialog.root->SetActive(false);
    return panel;
}

// Sets one of three modes: capture, collection, or, with both flags false, fight setup. Where both
// flags are true, capture is tested first and wins.
void BugPanel::Initialize(bool isCapture, bool isCollection) {
    _isCapture = isCapture;
    _isCollection = isCollection;
    if (_buttonKeep) _buttonKeep->gameObject().SetActive(isCapture);
    if (_buttonSelect) _buttonSelect->gameObject().SetActive(!isCapture);
    if (_buttonUnselect) _buttonUnselect->gameObject().SetActive(!isCapture);
}

bool BugPanel::IsOpen() const { return _root && _root->activeSelf(); }

// Makes bug the one shown. The order matters: the "new" tag is drawn while the mark is still
// there, and only then is the mark removed. The plain Refresh leaves the tag alone, so it stays
// visible through later redraws. In capture mode the mark is kept.
void BugPanel::Refresh(const BugDataPtr& bug) {
    _bug = bug;
    RefreshNewTag();
    Refresh();
    if (!_isCapture && bug) bug->RemoveNew();
}

void BugPanel::RefreshNewTag() {
    if (!_newTag) return;
    // During capture the tag asks whether the species is new; elsewhere it asks whether this very
    // bug is still marked as new.
    _newTag->gameObject().SetActive(_bug && (_isCapture ? _bug->IsNewSpecies() : _bug->IsNew()));
}

// Redraws every part from _bug and is called after each change. It also closes the shiny upgrade
// area. With no bug it returns at once and the widgets keep what they last showed.
void BugPanel::Refresh() {
    if (!_bug) return;
    const BugData& bug = *_bug;
    const GameArt& art = GameArt::Get();
    const BugDataObject* species = bug.DataObject().get();
    // 1. Information.
    _picture->Initialize(_bug, false, true, false);
    _name->Initialize(_bug);
    _rarity->SetText(CollectionText::RarityWord(bug.Rarity()));
    _rarity->color = CollectionText::RarityColour(bug.Rarity());
    // The number of stars is one less than the rarity's enum value: a value of 1 lights none, 3
    // lights two.
    const int rarityStars = static_cast<int>(bug.Rarity()) - 1;
    for (std::size_t i = 0; i < _rarityStars.size(); ++i) _rarityStars[i]->gameObject().SetActive(static_cast<int>(i) < rarityStars);
    _favoriteIcon->color = bug.IsFavorite() ? engine::Color::White() : UIStyle::Disabled;
    _teamCheck->gameObject().SetActive(CollectionManager::IsBugInFightTeam(_bug));
    _backupCheck->gameObject().SetActive(CollectionManager::IsBugInBackupTeam(_bug));
    // 2. Details.
    _scientificName->SetText(species ? species->ScientificName() : std::string());
    _description->SetText(species ? species->Description() : std::string());
    _shinyIcon->gameObject().SetActive(bug.IsShiny());
    std::string place = bug.CaughtLocation();
    // The translation is used only when there is a place and the lookup gives something other than
    // the key itself; otherwise the stored text is shown as it is.
    if (const std::string local = LocalInit::Get(place); !place.empty() && local != place) place = local;
    _catchLine->SetText(place + "  (" + bug.CaughtDayText() + ")");
    _sizeLine->SetText(CollectionText::SizeText(bug.Size()) + "  (" + bug.GetSizeComment() + ")");
    _personality->SetText(CollectionText::PersonalityText(bug.Personality()));
    const EBugType type = species ? species->BugType() : EBugType::Bee;
    // The icon list starts at 0 while the enum value is reduced by one, so type 1 takes icon 0. A
    // type outside the list gets no sprite instead of a read past its end.
    const int t = static_cast<int>(type) - 1;
    _typeIcon->sprite = t >= 0 && t < static_cast<int>(art.bugTypeIcons.size()) ? art.bugTypeIcons[static_cast<std::size_t>(t)] : nullptr;
    _typeText->SetText(UIParams::GetBugTypeTooltip(type));
    // 3. Stats.
    const int levelMax = BugsParams::LevelMax();
    // Exactly one of the two groups shows. With a cap of 10, a bug at level 9 gets the buttons and
    // one at level 10 gets the caption.
    const bool canLevel = bug.Level() < levelMax;
    _levelUpGroup->SetActive(canLevel);
    _maxLevelGroup->SetActive(!canLevel);
    _levelText->SetText(UIKit::Format("ui_info_level", {std::to_string(bug.Level())}));
    _levelUpCost->SetText(std::to_string(bug.LevelUpCost()));
    _maxLevelText->SetText(std::to_string(levelMax));
    const ::FightStats stats = bug.FightStats();
    const int values[] = {stats.Strength, stats.Defense, stats.Energy};
    const int ivs[] = {bug.IVs().Strength, bug.IVs().Defense, bug.IVs().Energy};
    // A star marks a stat whose IV has reached the maximum for the bug's rarity, so the same IV
    // may earn it at one rarity and not at another.
    const int ivMax = BugsParams::GetIVMaxByRarity(bug.Rarity());
    for (std::size_t i = 0; i < 3; ++i) {
        _stats[i]->Refresh(values[i]);
        _statStars[i]->gameObject().SetActive(ivs[i] >= ivMax);
    }
    // The level-up button stays when candies are short (a click explains); the video button
    // sits beside the cost then, where an advertisement host can show one.
    const bool offerAd = !PlayerData::HasCandies(bug.LevelUpCost()) && AdsBridge::CanShowRewarded();
    _buttonLevelUp->gameObject().SetActive(true);
    _buttonLevelUp->interactable = true;
    _buttonLevelUpAd->gameObject().SetActive(offerAd);
    // Both buttons are 240 wide. With a video on offer, level-up covers -140 to 100 and the video
    // button 110 to 350, so the cost counter moves below them. Without one, level-up returns to 60
    // and the cost to its right.
    UIKit::Rect(_buttonLevelUp->gameObject()).SetAnchoredPosition({offerAd ? -20.0f : 60.0f, 0});
    UIKit::Rect(_buttonLevelUpAd->gameObject()).SetAnchoredPosition({230, 0});
    UIKit::Rect(_levelUpCost->gameObject().transform().parent()->gameObject()).SetAnchoredPosition({offerAd ? -200.0f : 300.0f, offerAd ? -62.0f : 0.0f});
    // 4. Cards.
    const auto& cards = species ? species->Cards() : std::vector<CardDataObjectPtr>{};
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        const bool has = i < cards.size() && cards[i];
        // The label's parent is the card's panel, so an unused slot disappears with its
        // background.
        _cards[i]->transform().parent()->gameObject().SetActive(has);
        if (has) _cards[i]->SetText(cards[i]->Title());
    }
    // 5. Actions.
    _sellPrice->SetText(std::to_string(std::max(bug.SellPrice(), 0)));
    // Skipped in capture mode, because it would show again the buttons that Initialize hid there.
    if (!_isCapture) {
        const bool inTeam = CollectionManager::IsBugInFightTeam(_bug);
        _buttonSelect->gameObject().SetActive(!inTeam);
        _buttonSelect->interactable = CollectionManager::CanSelectBug(_bug);
        _buttonUnselect->gameObject().SetActive(inTeam);
    }
    // 6. Arrows.
    _buttonLeft->gameObject().SetActive(ShowsLeft());
    _buttonRight->gameObject().SetActive(ShowsRight());
    _buttonClose->gameObject().SetActive(!_isCapture);
    // 7. Shiny stars.
    const int shinyStars = bug.GetShinyStarCount();
    for (std::size_t i = 0; i < _shinyStars.size(); ++i) _shinyStars[i]->gameObject().SetActive(static_cast<int>(i) < shinyStars);
    // 8. The shiny upgrade area closes; its button needs the walking boots and room for a star.
    if (_shiny) _shiny->RefreshRightPanelState(false);
    // With boots at level 2, a plain bug or one at shiny level 1 can be upgraded, but one at shiny
    // level 2 cannot.
    const bool canShine = PlayerData::BootsLevel() >= 2 && (!bug.IsShiny() || bug.ShinyLevel() < 2);
    _buttonShinyUpgrade->interactable = canShine;
    if (_shinyTooltip) _shinyTooltip->SetEnabled(!canShine);  // the reason shows only while it is shut
    _buttonShinyUpgrade->gameObject().SetActive(_isCollection);
}

// Which neighbours count depends on the mode: capture asks the hasLeftBug callback, collection the
// whole collection, and fight setup the fight team only. A callback that was not set means no
// arrow.
bool BugPanel::ShowsLeft() const {
    if (!_bug) return false;
    if (_isCapture) return hasLeftBug && hasLeftBug();
    if (_isCollection) return CollectionManager::HasPreviousBug(_bug);
    return CollectionManager::HasFightTeamPreviousBug(_bug);
}

bool BugPanel::ShowsRight() const {
    if (!_bug) return false;
    if (_isCapture) return hasRightBug && hasRightBug();
    if (_isCollection) return CollectionManager::HasNextBug(_bug);
    return CollectionManager::HasFightTeamNextBug(_bug);
}

// The arrow handlers do not call this themselves: they raise onLeft or onRight with the current
// bug and leave the choice of the next one to the listeners.
void BugPanel::ChangeBug(const BugDataPtr& bug) {
    Refresh(bug);
    SoundsManager::PlaySound(ESoundName::BookPage);
}

// Only shows the panel; without a Refresh(bug) beforehand it shows the previous content.
void BugPanel::Open() {
    if (_root) _root->SetActive(true);
    SoundsManager::PlaySound(ESoundName::BookPage);
}

void BugPanel::Close() {
    // Closed first, because its own active flag would otherwise survive: it would appear again at
    // the next Open and block the arrow keys.
    if (_sellConfirmation && _sellConfirmation->IsOpen()) _sellConfirmation->OnCloseClicked();
    if (_shiny) _shiny->RefreshRightPanelState(false);
    if (_root) _root->SetActive(false);
    // Raised last, when the panel is already hidden, so IsOpen gives false to the listeners.
    onClosed.Invoke();
}

// Refuses at the level cap before looking at the price, so a bug at the cap gets that reason even
// when candies are short too.
void BugPanel::OnLevelUpButtonClicked() {
    if (!_bug) return;
    if (_bug->Level() >= BugsParams::LevelMax()) {
        engine::Log::Info("Level up refused: the level cap of the badge is reached");
        CollectionRefusal::Refuse("ui_level_up_cap");
        return;
    }
    const int cost = _bug->LevelUpCost();
    // A negative cost is refused as well; it must never reach the payment.
    if (cost < 0 || !PlayerData::HasCandies(cost)) {
        engine::Log::Info("Level up refused: not enough candies");
        CollectionRefusal::Refuse("ui_level_up_no_candies");
        return;
    }
    // Payment happens through the function handed over here. The video path passes true as the
    // first argument instead.
    _bug->LevelUp(false, PlayerData::PayCandies);
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
    SoundsManager::PlaySound(ESoundName::LevelUp);
    engine::Log::Info("Levelled up a bug to level " + std::to_string(_bug->Level()));
    // The redraw comes first, so the celebration plays over the new level and not the old one.
    Refresh();
    CelebrateLevelUp();
}

void BugPanel::CelebrateLevelUp() {
    // A golden burst behind the new level, and the level swelling into place.
    if (!_levelText) return;
    // The burst is placed by the label's anchored position, which is relative to its parent; that
    // parent must therefore be the burst's parent too.
    engine::Transform& group = *_levelText->transform().parent();
    RewardFX::Burst(group, UIKit::Rect(_levelText->gameObject()).anchoredPosition(), 220, UIStyle::Sun);
    RewardFX::Pop(_levelText->transform());
}

void BugPanel::OnLevelUpAdButtonClicked() {
    if (!_bug) return;
    engine::Ref<BugPanel> self(this);
    // The video ends later, when the panel may show another bug or be gone. Holding the bug itself
    // makes sure the level goes to the one the video was started for.
    BugDataPtr bug = _bug;
    AdsBridge::Instance().ShowReward(
        IAdsBridge::AdKeys{PlayerData::AdKey()},
        [self, bug] {
            // Checked again, since the bug may have reached the cap while the video ran.
            if (bug->Level() < BugsParams::LevelMax()) bug->LevelUp(true, PlayerData::PayCandies);
            SaveRequest::MarkDirty(ESaveUrgency::Durable);
            SoundsManager::PlaySound(ESoundName::LevelUp);
            // The panel is redrawn only if it still shows the bug that was levelled.
            if (self && self->_bug == bug) {
                self->Refresh();
                self->CelebrateLevelUp();
            }
        },
        [](const std::string& message) { engine::Log::Error("激励视频 广告显示失败--" + message); }, "");
}

void BugPanel::OnSelectButtonClicked() {
    if (!_bug) return;
    // The button is already disabled when the bug cannot join, but that dates from the last
    // Refresh and the team may have changed since.
    if (!CollectionManager::CanSelectBug(_bug)) {
        CollectionRefusal::Refuse("ui_team_full");
        return;
    }
    CollectionManager::SelectBug(_bug);
    Refresh();
}

void BugPanel::OnUnselectButtonClicked() {
    if (!_bug) return;
    CollectionManager::UnselectBug(_bug);
    Refresh();
    // In fight setup the arrows walk through the fight team, which this bug has just left, so the
    // panel closes.
    if (!_isCapture && !_isCollection) Close();
}

void BugPanel::OnFavoriteButtonClicked() {
    if (!_bug) return;
    _bug->SetFavorite(!_bug->IsFavorite());
    SaveRequest::MarkDirty(ESaveUrgency::Change);
    Refresh();
}

void BugPanel::OnRenameButtonClicked() {
    if (_name) _name->StartEdit();
}

void BugPanel::OnButtonSellClicked() {
    if (!_bug) return;
    if (const std::string_view refusal = SaleRules::PanelRefusal(_bug); !refusal.empty()) {
        engine::Log::Info("Sale refused: " + std::string(refusal));
        CollectionRefusal::Refuse(refusal);
        return;
    }
    // Filled before it opens, so the dialog does not flash the price and picture of an earlier
    // bug.
    _sellConfirmation->Refresh(_bug);
    _sellConfirmation->Open();
}

void BugPanel::OnButtonLeftClicked() {
    if (_bug) onLeft.Invoke(_bug);
}

void BugPanel::OnButtonRightClicked() {
    if (_bug) onRight.Invoke(_bug);
}

// Keyboard paging, by the arrow keys or A and D. It rests while the panel is closed, a name is
// being typed or the sale question is open.
void BugPanel::Update() {
    if (!IsOpen() || BugNameDisplay::IsTextBeingEdited()) return;
    if (_sellConfirmation && _sellConfirmation->IsOpen()) return;
    using engine::Input;
    using engine::Key;
    // The button's visibility stands for "there is a bug that way". If both directions are pressed
    // in one frame, left wins.
    if ((Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::A)) && _buttonLeft->gameObject().activeSelf())
        OnButtonLeftClicked();
    else if ((Input::GetKeyDown(Key::Right) || Input::GetKeyDown(Key::D)) && _buttonRight->gameObject().activeSelf())
        OnButtonRightClicked();
}

void BugPanel::DumpState(nlohmann::json& out) const {
    out["open"] = IsOpen();
    out["bug"] = _bug ? _bug->DisplayName() : std::string();
    // Level 0 and an empty name stand for "no bug".
    out["level"] = _bug ? _bug->Level() : 0;
    out["mode"] = _isCapture ? "capture" : _isCollection ? "collection" : "fightSetup";
}

// ---- BugPanelSellConfirmation ----------------------------------------------------------------------

void BugPanelSellConfirmation::Refresh(const BugDataPtr& bug) {
    // Stored even when null, so that Sell and OnAdClicked then do nothing.
    _bug = bug;
    if (!bug) return;
    _shinyMark->gameObject().SetActive(bug->IsShiny());
    // A shiny bug shows only its shiny mark, even when it is also a favourite.
    _favoriteMark->gameObject().SetActive(bug->IsFavorite() && !bug->IsShiny());
    if (_bugPicture) _bugPicture->Initialize(bug, true, true, false);
    // A negative price is shown as 0. A price of 15 gives 15 and 30 on the two counters.
    const int price = std::max(bug->SellPrice(), 0);
    _price->SetText(std::to_string(price));
    _doublePrice->SetText(std::to_string(price * 2));
    // The doubled sale needs an advertisement host; without one the plain sale takes the middle.
    const bool ad = AdsBridge::CanShowRewarded();
    _doublePrice->transform().parent()->gameObject().SetActive(ad);
    UIKit::Rect(_price->transform().parent()->gameObject()).SetAnchoredPosition({ad ? -170.0f : 0.0f, kPriceY});
    if (_sellDoubleButton) _sellDoubleButton->gameObject().SetActive(ad);
    if (_sellButton) UIKit::Rect(_sellButton->gameObject()).SetAnchoredPosition({ad ? -170.0f : 0.0f, kButtonY});
}

void BugPanelSellConfirmation::Open() {
    if (_root) _root->SetActive(true);
}

bool BugPanelSellConfirmation::IsOpen() const { return _root && _root->activeSelf(); }

// Sells the held bug at rate times its price: 1 for the plain button, 2 after a video. Both ways
// pass through here and meet the same checks.
void BugPanelSellConfirmation::Sell(int rate) {
    if (!_bug) return;
    // The rules may have changed since the dialog opened (a team edit elsewhere).
    if (const std::string_view refusal = SaleRules::PanelRefusal(_bug); !refusal.empty()) {
        CollectionRefusal::Refuse(refusal);
        OnCloseClicked();
        return;
    }
    // Taken before the sale, so the log reports what was really gained: 100 before and 130 after
    // logs 30.
    const int before = PlayerData::Candies();
    CollectionManager::SellBug(_bug, rate);
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
    engine::Log::Info("Sold a bug for " + std::to_string(PlayerData::Candies() - before) + " candies");
    // Cleared as soon as the bug is sold, so a second click or a late video reward finds nothing
    // to sell.
    _bug = nullptr;
    OnCloseClicked();
    if (_panel) {
        // Forget runs before Close, because Close raises onClosed and the listeners should find
        // the panel already done with the sold bug.
        _panel->Forget();
        _panel->Close();
    }
}

void BugPanelSellConfirmation::OnYesClicked() { Sell(1); }

void BugPanelSellConfirmation::OnAdClicked() {
    if (!_bug) return;
    engine::Ref<BugPanelSellConfirmation> self(this);
    AdsBridge::Instance().ShowReward(
        IAdsBridge::AdKeys{PlayerData::AdKey()},
        [self] {
            // Goes through Sell, so the sale rules are tested again after the video, and a bug
            // sold in the meantime is not sold twice.
            if (self) self->Sell(2);
        },
        [](const std::string& message) { engine::Log::Error("激励视频 广告显示失败--" + message); }, "");
}

void BugPanelSellConfirmation::OnCloseClicked() {
    // Only hides the dialog; the bug stays held until the next Refresh or a sale.
    if (_root) _root->SetActive(false);
}

// ---- SellConfirmation ------------------------------------------------------------------------------

void SellConfirmation::Open() {
    // Count and total are read when the dialog opens, so a later change of the selection does not
    // show until it opens again.
    if (_count) _count->SetText(std::to_string(CollectionManager::BugsToSell().size()));
    if (_candies) _candies->SetText(std::to_string(CollectionManager::GetBugsToSellCandies()));
    if (_root) _root->SetActive(true);
}

bool SellConfirmation::IsOpen() const { return _root && _root->activeSelf(); }

void SellConfirmation::OnYesClicked() {
    const int before = PlayerData::Candies();
    // Read before the sale, because afterwards the list no longer tells how many bugs were sold.
    const std::size_t count = CollectionManager::BugsToSell().size();
    CollectionManager::SellAllBugsToSell();
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
    engine::Log::Info("Sold " + std::to_string(count) + " bugs for " + std::to_string(PlayerData::Candies() - before) + " candies");
    if (_root) _root->SetActive(false);
    // The callback is optional and runs once the candies are paid and the dialog is hidden.
    if (onSold) onSold();
}

void SellConfirmation::OnNoClicked() {
    // Declining leaves the selection as it was; only the dialog goes away.
    if (_root) _root->SetActive(false);
}
