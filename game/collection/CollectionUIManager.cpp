/*
 * Builds the collection screen and runs it: a paged grid of bug tiles, sorting and grouping, and
 * the team and sale modes that decide what a tile click does. Bugs, teams and sale marks live in
 * CollectionManager; handlers change them there, then redraw. RefreshBugs asks for the order first
 * and deals one page of it to the tiles. Sort, grouping and mode flags sit in one static State,
 * while the page number belongs to the screen. Each mode swaps the bottom bar on entry and exit.
 * BuildCollectionScreen creates the widgets and wires them through refs tested before use.
 */
#include "game/collection/CollectionUIManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/SmallScreen.h"
#include "game/art/GameArt.h"
#include "game/audio/SoundsManager.h"
#include "game/bugs/BugsManager.h"
#include "game/collection/BugPanel.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/CollectionWidgets.h"
#include "game/hud/TableHUDManager.h"
#include "game/map/DestinationDataObject.h"
#include "game/map/MapManager.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/terrarium/PokedexPanel.h"
#include "game/tutorial/TipsManager.h"
#include "game/uikit/UIKit.h"

using engine::Vec2;
using UIKit::ButtonKind;

namespace {

// The screen's choices, kept while the player moves between scenes.
struct State {
    bool shouldGroupSpecies = false;
    // An index into the sort options, not an ECollectionSort value; CurrentSort turns it into one.
    int sortIndex = 0;
    // Set before the screen opens. Open then goes straight into team editing, and Ready or Back
    // returns to the fight setup instead of staying here or going to the map.
    bool isComingFromFightSetup = false;
    // The two modes exclude each other: entering one first ends the other, because OnTileClicked
    // tests the team mode first and would hide a sale mode left on.
    bool isQuickActionTeam = false;
    bool isQuickActionSell = false;
};

// A function-local static is built at its first use, so a call made during static initialization
// still finds it constructed.
State& S() {
    static State state;
    return state;
}

engine::Ref<CollectionUIManager> gInstance;

const engine::ResetHandler kReset([] { CollectionUIManager::ResetStatics(); });

// The order here is the order the arrows step through. Index 0, the default of sortIndex, is
// LastCaught, which is also the caption the sort label is built with.
const std::vector<ECollectionSort> kSortOptions = {
    ECollectionSort::LastCaught, ECollectionSort::Favorite, ECollectionSort::Level,   ECollectionSort::Rarity,
    ECollectionSort::Size,       ECollectionSort::STR,      ECollectionSort::DEF,     ECollectionSort::ENG,
    ECollectionSort::baseSTR,    ECollectionSort::baseDEF,  ECollectionSort::baseENG,
};

}  // namespace

CollectionUIManager* CollectionUIManager::Instance() { return gInstance.Get(); }

void CollectionUIManager::Awake() {
    TableScreen::Awake();
    gInstance = this;
    Initialize();  // the table starts on the map
}

// Clears the instance only if it is still this one: a newer screen may have registered itself
// before the old one is destroyed, and must stay registered.
void CollectionUIManager::OnDestroy() {
    if (gInstance.Get() == this) gInstance = nullptr;
    TableScreen::OnDestroy();
}

// Puts every choice back to its default at once, the sort and grouping as well as the mode flags;
// a field added to State is covered without a change here.
void CollectionUIManager::ResetStatics() { S() = State{}; }

// This setter and the three getters below touch only S(), so they work with no screen present. The
// flag must be set before Open, which reads it as its last step.
void CollectionUIManager::SetComingFromFightSetup() { S().isComingFromFightSetup = true; }
bool CollectionUIManager::IsQuickActionTeam() { return S().isQuickActionTeam; }
bool CollectionUIManager::IsQuickActionSell() { return S().isQuickActionSell; }
bool CollectionUIManager::ShouldGroupSpecies() { return S().shouldGroupSpecies; }

// Static, so the screen's own option list is read through Read, with kSortOptions given as the
// fallback. An empty list also falls back to kSortOptions, which keeps size() - 1 from going
// negative and the clamp's bounds in order.
ECollectionSort CollectionUIManager::CurrentSort() {
    const auto& options = Read(
        [](const auto& self) -> const auto& { return self._sortOptions.empty() ? kSortOptions : self._sortOptions; },
        kSortOptions);
    return options[static_cast<std::size_t>(std::clamp(S().sortIndex, 0, static_cast<int>(options.size()) - 1))];
}

// Rounds up, so a part-filled page counts: 25 bugs on 12 tiles give (25 + 11) / 12 = 3 pages. The
// inner max avoids a division by zero while there are no tiles, and the outer one gives an empty
// collection one page.
int CollectionUIManager::PageCount() const {
    const int bugs = static_cast<int>(CollectionManager::OrderedBugs().size());
    const int size = std::max(1, static_cast<int>(_bugDisplays.size()));
    return std::max(1, (bugs + size - 1) / size);
}

// ---- life --------------------------------------------------------------------------------------

void CollectionUIManager::Initialize() {
    // Hides the screen directly instead of through Close, so nothing is saved and no \"New!\" mark
    // is removed by merely setting up the table.
    gameObject().SetActive(false);
    _shown = false;
    _pageIndex = 0;
    if (_bugPanel) _bugPanel->Initialize(false, true);
}

// Each opening starts on the first page with both modes off, while the sort and grouping stay as
// the player left them.
void CollectionUIManager::Open() {
    S().isQuickActionTeam = false;
    S().isQuickActionSell = false;
    gameObject().SetActive(true);
    _shown = true;
    _pageIndex = 0;
    ShowBar(_mainBar);
    // The normal view is drawn first; coming from the fight setup, the quick-team handler then
    // changes the bar and draws again on top of it.
    Refresh();
    engine::Log::Info("Collection opened with " + std::to_string(CollectionManager::Bugs().size()) + " bugs");
    if (S().isComingFromFightSetup) OnButtonQuickTeamClicked();
}

// Leaves the modes before hiding. An open team edit is kept and a save requested, as with Ready,
// whereas sale marks are dropped without selling.
void CollectionUIManager::Close() {
    S().isComingFromFightSetup = false;
    // A screen that is not shown only makes sure its object is inactive; going on would remove the
    // \"New!\" marks of bugs the player has not looked at.
    if (!_shown) {
        gameObject().SetActive(false);
        return;
    }
    if (S().isQuickActionTeam) EndTeam();
    StopSell();
    if (_bugPanel && _bugPanel->IsOpen()) _bugPanel->Close();
    if (_book && _book->IsOpened()) _book->Close();
    gameObject().SetActive(false);
    _shown = false;
    // Seen now: the "New!" marks go, and stay gone after a restart (they came back on every tile
    // when the game was closed before the next save).
    bool seen = false;
    for (const BugDataPtr& bug : CollectionManager::Bugs()) {
        // IsNew must be read before RemoveNew clears it. One new bug is enough to request a save;
        // with none, closing adds no request of its own here.
        seen = seen || bug->IsNew();
        bug->RemoveNew();
    }
    if (seen) SaveRequest::MarkDirty(ESaveUrgency::Change);
}

// Redraws everything but the bottom bar, which ShowBar switches, and the bug panel, which its own
// callers refresh.
void CollectionUIManager::Refresh() {
    // Set without notifying: the toggle's listener would otherwise run OnToggleGroupSpecies and
    // redraw the grid a second time.
    if (_groupToggle) _groupToggle->SetIsOnWithoutNotify(S().shouldGroupSpecies);
    if (_sortName) UIKit::SetKey(*_sortName, CollectionText::SortKey(CurrentSort()));
    RefreshBugs();
    RefreshQuickValues();
    RefreshTerrariumButton();
    if (_discovered) {
        const auto& species = BugsManager::BugsData();
        // Counts what BugsManager reports as discovered, not the species among the bugs now in the
        // collection.
        int found = 0;
        for (const auto& s : species)
            if (s && BugsManager::IsBugDiscovered(s->BugSpeciesID())) ++found;
        _discovered->Refresh(found, static_cast<int>(species.size()));
    }
}

// The order must be brought up to date before OrderedBugs and PageCount are read, or the page
// would be cut from the former list.
void CollectionUIManager::RefreshBugs() {
    CollectionManager::RefreshOrderedBugsList(S().shouldGroupSpecies, CurrentSort());
    const auto& ordered = CollectionManager::OrderedBugs();
    const int size = static_cast<int>(_bugDisplays.size());
    // The list may have shrunk since the last draw: on the third page (index 2) of 25 bugs with 12
    // tiles, selling one leaves 24 bugs and 2 pages, so the index falls to 1.
    _pageIndex = std::clamp(_pageIndex, 0, PageCount() - 1);
    const ECollectionSort sort = CurrentSort();
    for (int i = 0; i < size; ++i) {
        // Tile 3 on page index 2 of 12 tiles shows entry 2 * 12 + 3 = 27. Tiles past the end of
        // the list get a null bug, which OnTileClicked ignores.
        const std::size_t entry = static_cast<std::size_t>(_pageIndex * size + i);
        _bugDisplays[static_cast<std::size_t>(i)]->Refresh(entry < ordered.size() ? ordered[entry] : nullptr, sort);
    }
    if (_pageLeft) _pageLeft->gameObject().SetActive(_pageIndex > 0);
    // The right arrow shows only if a bug lies beyond this page: with 24 bugs and 12 tiles, page
    // index 1 gives 24 < 24, so it is hidden.
    if (_pageRight) _pageRight->gameObject().SetActive(size * (_pageIndex + 1) < static_cast<int>(ordered.size()));
    if (_pageLabel) _pageLabel->SetText(std::to_string(_pageIndex + 1) + " / " + std::to_string(PageCount()));
    if (_emptyNote) _emptyNote->SetActive(ordered.empty());
}

// Updates the counters of both mode bars whichever is visible, so a bar already holds current
// values when ShowBar reveals it.
void CollectionUIManager::RefreshQuickValues() {
    if (_teamCount) _teamCount->SetText(std::to_string(CollectionManager::FightTeam().size()) + "/" + std::to_string(CollectionManager::MaxBugsPerTeam()));
    if (_sellCount) _sellCount->SetText(std::to_string(CollectionManager::BugsToSell().size()));
    if (_sellCandies) _sellCandies->SetText(std::to_string(CollectionManager::GetBugsToSellCandies()));
    if (_sellAll) _sellAll->interactable = !CollectionManager::BugsToSell().empty();
    const bool team1 = CollectionManager::IsFightTeam1();
    // Pairs each team button with whether its team is the active one, so exactly one of the two
    // gets the highlight colour.
    for (auto [button, on] : {std::pair{_team1.Get(), team1}, std::pair{_team2.Get(), !team1}})
        if (button && button->targetGraphic) button->targetGraphic->color = on ? UIStyle::LeafDark : UIStyle::Wood;
}

void CollectionUIManager::RefreshTerrariumButton() {
    // The button is hidden through day 7. On day 8 it appears with its \"New\" mark, and from day
    // 9 it stays without the mark.
    if (_terrarium) _terrarium->gameObject().SetActive(PlayerData::Day() > 7);
    if (_terrariumNew) _terrariumNew->SetActive(PlayerData::Day() == 8);
}

// Activates the given bar and hides the other two. They occupy the same place, so bars are
// switched only through here.
void CollectionUIManager::ShowBar(const engine::Ref<engine::GameObject>& bar) {
    for (const auto& b : {_mainBar, _teamBar, _sellBar})
        if (b) b->SetActive(b == bar);
}

void CollectionUIManager::OpenBugPanel(const BugDataPtr& bug) {
    if (!_bugPanel || !bug) return;
    // The fight setup can leave this shared panel in its own mode. It is put back into collection
    // mode before the bug is loaded, since MoveInPanel ignores a panel in any other mode.
    if (!_bugPanel->IsCollection()) _bugPanel->Initialize(false, true);
    _bugPanel->Refresh(bug);
    _bugPanel->Open();
}

void CollectionUIManager::AnimateTeamFull() {
    SoundsManager::PlaySound(ESoundName::ImpossibleAction);
    TipsManager::ShowTips(LocalInit::Get("ui_team_full"));
}

// ---- tiles -------------------------------------------------------------------------------------

void CollectionUIManager::OnTileClicked(BugCollectionDisplay& tile) {
    // The pointer is held in a local because Refresh, further down, hands the tiles their bugs
    // anew.
    const BugDataPtr bug = tile.Bug();
    if (!bug) return;
    if (S().isQuickActionTeam) {
        // Membership is tested first, so a bug already in the team is taken out without asking
        // CanSelectBug; a second click undoes the first.
        if (CollectionManager::IsBugInFightTeam(bug)) {
            CollectionManager::UnselectBug(bug);
            tile.Play("Bounce");
            SoundsManager::PlaySound(ESoundName::ClicLow);
        } else if (CollectionManager::CanSelectBug(bug)) {
            CollectionManager::SelectBug(bug);
            tile.Play("Bounce");
            SoundsManager::PlaySound(ESoundName::ClicHigh);
        } else {
            AnimateTeamFull();
            tile.Play("No");
        }
        Refresh();
        return;
    }
    if (S().isQuickActionSell) {
        if (CollectionManager::IsBugToSell(bug)) {
            CollectionManager::RemoveBugToSell(bug);
            tile.Play("Bounce");
            // An empty string from MarkRefusal means the bug may be marked; otherwise it is the
            // text key that Refuse shows as a tip. Bugs already marked skip the rule and are
            // unmarked.
            SoundsManager::PlaySound(ESoundName::ClicLow);
        } else if (const std::string_view refusal = SaleRules::MarkRefusal(bug); refusal.empty()) {
            CollectionManager::AddBugToSell(bug);
            tile.Play("Bounce");
            SoundsManager::PlaySound(ESoundName::ClicHigh);
        } else {
            engine::Log::Info("Sale refused: " + std::string(refusal));
            tile.Play("NoSell");
            CollectionRefusal::Refuse(refusal);
        }
        Refresh();
        return;
    }
    OpenBugPanel(bug);
}

// The panel's arrows arrive here in every mode it is opened in, so a panel outside collection mode
// is left alone. At either end of the list there is no neighbour and the shown bug stays.
void CollectionUIManager::MoveInPanel(const BugDataPtr& from, bool next) {
    if (!_bugPanel || !_bugPanel->IsCollection()) return;
    const BugDataPtr to = next ? (CollectionManager::HasNextBug(from) ? CollectionManager::GetNextBug(from) : nullptr)
                               : (CollectionManager::HasPreviousBug(from) ? CollectionManager::GetPreviousBug(from) : nullptr);
    if (to) _bugPanel->ChangeBug(to);
}

// ---- handlers ----------------------------------------------------------------------------------

void CollectionUIManager::OnToggleGroupSpecies(bool value) {
    S().shouldGroupSpecies = value;
    // The page is kept, only clamped to the new count. An open panel is refreshed after the list,
    // so that it draws with the new order in place.
    RefreshBugs();
    if (_bugPanel && _bugPanel->IsOpen()) _bugPanel->Refresh();
}

void CollectionUIManager::OnDropdownSortValueSelected(int index) {
    const auto& options = _sortOptions.empty() ? kSortOptions : _sortOptions;
    // Clamped on the way in, so the arrow handlers can start from an index that lies inside the
    // list.
    S().sortIndex = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (_sortName) UIKit::SetKey(*_sortName, CollectionText::SortKey(CurrentSort()));
    RefreshBugs();
    if (_bugPanel && _bugPanel->IsOpen()) _bugPanel->Refresh();
    engine::Log::Info("Collection sorted by " + EnumToString(CurrentSort()));
}

void CollectionUIManager::OnButtonSortPreviousClicked() {
    const int n = static_cast<int>((_sortOptions.empty() ? kSortOptions : _sortOptions).size());
    // Adding n before the modulo keeps the left side from going negative: from index 0 of 11
    // options, (0 + 11 - 1) % 11 = 10, the last one.
    OnDropdownSortValueSelected((S().sortIndex + n - 1) % n);
}

void CollectionUIManager::OnButtonSortNextClicked() {
    const int n = static_cast<int>((_sortOptions.empty() ? kSortOptions : _sortOptions).size());
    // Wraps the other way: from index 10 of 11 options, 11 % 11 = 0.
    OnDropdownSortValueSelected((S().sortIndex + 1) % n);
}

void CollectionUIManager::OnButtonLeftPageClicked() {
    if (_pageIndex <= 0) return;
    --_pageIndex;
    RefreshBugs();
}

void CollectionUIManager::OnButtonRightPageClicked() {
    // The index is zero-based and the count is not: on index 1 of 2 pages, 1 + 1 >= 2 stops the
    // move. The check holds even if the handler is called while the arrow is hidden.
    if (_pageIndex + 1 >= PageCount()) return;
    ++_pageIndex;
    RefreshBugs();
}

void CollectionUIManager::OnButtonQuickTeamClicked() {
    // The sale must end first: StopSell brings back the main bar, which would replace the team bar
    // if it ran after StartTeam.
    if (S().isQuickActionSell) StopSell();
    StartTeam();
}

void CollectionUIManager::StartTeam() {
    // Keeps the team as it stands on entry, for Cancel to select again. It has to be taken before
    // any tile click can change the team.
    _savedFightTeam = CollectionManager::FightTeam();
    S().isQuickActionTeam = true;
    ShowBar(_teamBar);
    Refresh();
}

// The shared exit from team editing for Ready, Cancel, Back, Close and the switch to selling. It
// moves to no other screen; callers that need that do it afterwards.
void CollectionUIManager::EndTeam() {
    S().isQuickActionTeam = false;
    ShowBar(_mainBar);
    SaveRequest::MarkDirty(ESaveUrgency::Change);
    RefreshBugs();
    RefreshQuickValues();
}

void CollectionUIManager::OnButtonTeamReadyClicked() {
    EndTeam();
    if (S().isComingFromFightSetup) {
        // Cleared before moving on, so a later visit from the map does not open in team editing.
        S().isComingFromFightSetup = false;
        TableHUDManager::MoveToFightSetup();
    }
}

void CollectionUIManager::OnButtonTeamStopClicked() {
    // The team is emptied first, so that the bugs added during the edit do not take the places of
    // the saved ones. Each saved bug must still pass CanSelectBug; one that no longer does is left
    // out.
    CollectionManager::ClearTeam();
    for (const BugDataPtr& bug : _savedFightTeam)
        if (CollectionManager::CanSelectBug(bug)) CollectionManager::SelectBug(bug);
    // Cancel leaves by the same way as Ready, with the same save request and the same return to
    // the fight setup.
    OnButtonTeamReadyClicked();
}

void CollectionUIManager::OnButtonTeamResetClicked() {
    CollectionManager::ClearTeam();
    Refresh();
}

void CollectionUIManager::OnToggleTeam1Clicked() {
    // The argument tells whether team 1 is the active one, so false selects team 2.
    CollectionManager::SetFightTeam(true);
    Refresh();
}

void CollectionUIManager::OnToggleTeam2Clicked() {
    CollectionManager::SetFightTeam(false);
    Refresh();
}

void CollectionUIManager::OnButtonQuickSellClicked() {
    // EndTeam shows the main bar, so it has to run before the sale bar is shown. The team edited
    // so far is kept.
    if (S().isQuickActionTeam) EndTeam();
    S().isQuickActionSell = true;
    ShowBar(_sellBar);
    Refresh();
}

// Serves Cancel, Close, the switch to team editing and a finished sale alike. The marks are
// cleared before the redraw, so the tiles and counters no longer show them.
void CollectionUIManager::StopSell() {
    CollectionManager::ClearBugsToSell();
    S().isQuickActionSell = false;
    ShowBar(_mainBar);
    RefreshBugs();
    RefreshQuickValues();
}

void CollectionUIManager::OnButtonSellStopClicked() { StopSell(); }

void CollectionUIManager::OnButtonSellResetClicked() {
    CollectionManager::ClearBugsToSell();
    Refresh();
}

void CollectionUIManager::OnButtonSellAllClicked() {
    // The button is not interactable while nothing is marked; a call that arrives anyway is
    // refused here instead of opening a confirmation for zero bugs.
    if (CollectionManager::BugsToSell().empty()) {
        CollectionRefusal::Refuse("ui_sell_refused_marked");
        return;
    }
    // Nothing is sold yet. The sale belongs to the confirmation, whose onSold callback then runs
    // StopSell.
    if (_sellConfirmation) _sellConfirmation->Open();
}

void CollectionUIManager::OnTerrariumClicked() {
    // Played here because the button is built with ESoundName::None; giving it a sound as well
    // would play two.
    SoundsManager::PlaySound(ESoundName::ClicMid);
    TableHUDManager::MoveToTerrarium();
}

void CollectionUIManager::OnButtonBackClicked() {
    TableHUDManager::ActiveHudLayer(true);
    // Back is back where the player came from.
    if (S().isComingFromFightSetup) {
        S().isComingFromFightSetup = false;
        // Back keeps the edited team, unlike Cancel: EndTeam does not select the saved one again.
        if (S().isQuickActionTeam) EndTeam();
        TableHUDManager::MoveToFightSetup();
        return;
    }
    TableHUDManager::MoveToMap();
}

void CollectionUIManager::OnButtonBookClicked() {
    if (!_book) return;
    // Opens the book at the destination it already holds; the map instead passes a destination's
    // name through the callback registered below.
    _book->Refresh(_book->Destination());
    _book->Open();
}

void CollectionUIManager::DumpState(nlohmann::json& out) const {
    out["shown"] = _shown;
    // Zero-based, unlike the page label: the first page is reported as 0 and shown as \"1 / ...\".
    out["page"] = _pageIndex;
    out["pages"] = PageCount();
    out["sort"] = EnumToString(CurrentSort());
    out["group"] = S().shouldGroupSpecies;
    out["team"] = S().isQuickActionTeam;
    out["sell"] = S().isQuickActionSell;
    out["bugs"] = CollectionManager::Bugs().size();
}

// ---- building ----------------------------------------------------------------------------------

void BuildCollectionScreen(engine::Transform& table) {
    const GameArt& art = GameArt::Get();
    engine::GameObject* root = UIKit::Stretched("Collection", table);
    auto* screen = root->AddComponent<CollectionUIManager>();
    // The callbacks hold this ref and not the raw pointer, so one that fires after the screen is
    // destroyed finds the ref empty and does nothing.
    engine::Ref<CollectionUIManager> self(screen);
    // Wraps a handler without parameters as a button callback, so each button names only its
    // method and the test of the ref is written once.
    const auto call = [self](void (CollectionUIManager::*fn)()) {
        return [self, fn] {
            if (self) (self.Get()->*fn)();
        };
    };
    using engine::TextAnchor;
    screen->_sortOptions = kSortOptions;
    engine::Transform& w = UIKit::Panel("Window", root->transform(), {0, 0}, {1840, 1010})->transform();

    // Top bar: back, title and found species, sort, grouping, book.
    UIKit::Button("ButtonBack", w, {-820, 440}, {150, 72}, "ui_back", call(&CollectionUIManager::OnButtonBackClicked), ButtonKind::Secondary);
    UIKit::LocalLabel("Title", w, {-590, 440}, {280, 72}, "ui_collection", UIStyle::FontSubheading, TextAnchor::MiddleLeft);
    UIKit::LocalLabel("FoundCaption", w, {-330, 440}, {240, 60}, "ui_species_found", UIStyle::FontSmall, TextAnchor::MiddleRight);
    engine::Text* found = UIKit::Label("Found", w, {-150, 440}, {110, 60}, "", UIStyle::FontBody, TextAnchor::MiddleLeft);
    auto* discovered = found->gameObject().AddComponent<DiscoveredCountDisplay>();
    discovered->_label = found;
    screen->_discovered = discovered;
    engine::Text* sortCaption = UIKit::LocalLabel("SortCaption", w, {-40, 440}, {110, 60}, "ui_sort", UIStyle::FontSmall, TextAnchor::MiddleRight);
    engine::Button* sortPrev = UIKit::IconButton("SortPrev", w, {50, 440}, {60, 60}, art.arrowLeft, call(&CollectionUIManager::OnButtonSortPreviousClicked),
                      ButtonKind::Primary, ESoundName::ClicLow);
    screen->_sortName = UIKit::LocalLabel("SortName", w, {195, 440}, {220, 60}, "ui_sort_last_caught", UIStyle::FontSmall);
    engine::Button* sortNext = UIKit::IconButton("SortNext", w, {340, 440}, {60, 60}, art.arrowRight, call(&CollectionUIManager::OnButtonSortNextClicked),
                      ButtonKind::Primary, ESoundName::ClicHigh);
    screen->_groupToggle = UIKit::Toggle("GroupToggle", w, {565, 440}, 320, "ui_group_species");
    // On a phone the top bar's texts are drawn larger: the sort controls move into the gap after
    // the species found, the toggle's row and the Bug Book grow into the room that leaves (the
    // box stays at the row's left end, the arrows' targets clear of the row).
    {
        // The caption, both arrows and the name move by the same 40, so the spacing within the
        // group stays as it is.
        for (engine::GameObject* sort : {&sortCaption->gameObject(), &sortPrev->gameObject(), &screen->_sortName->gameObject(),
                                         &sortNext->gameObject()})
            engine::ShiftOnSmallScreen::On(*sort, {-40, 0});
        engine::GameObject& row = screen->_groupToggle->gameObject();
        engine::ShiftOnSmallScreen::On(row, {-10, 0}, {40, 0});
        engine::ShiftOnSmallScreen::On(row.transform().Find("Background")->gameObject(), {-20, 0});
        engine::ShiftOnSmallScreen::On(row.transform().Find("Label")->gameObject(), {}, {40, 0});
    }
    // Only a change made by the player comes through here, as Refresh sets the toggle without
    // notifying.
    screen->_groupToggle->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnToggleGroupSpecies(on);
    });
    const UIKit::ButtonParts bookButton =
        UIKit::MakeButton("ButtonBook", w, {835, 440}, {150, 72}, "ui_bug_book", call(&CollectionUIManager::OnButtonBookClicked), ButtonKind::Secondary);
    // Moved 10 left and widened by 20, the button keeps its right edge: 835 + 75 and 825 + 85 both
    // give 910.
    engine::ShiftOnSmallScreen::On(bookButton.button->gameObject(), {-10, 0}, {20, 0});
    engine::ShiftOnSmallScreen::On(bookButton.caption->gameObject(), {}, {20, 0});

    // The grid: one page of tiles.
    engine::Transform& grid = UIKit::Box("Grid", w, {0, 20}, {1700, 780})->transform();
    // On a phone, a little further from the top bar, so its buttons' targets reach the minimum.
    grid.gameObject().AddComponent<engine::ShiftOnSmallScreen>()->offset = {0, -16};
    for (int i = 0; i < CollectionUIManager::kPageSize; ++i) {
        // Tiles fill a row from left to right, then the next row down. Column 1 of row 2 lands at
        // x = -630 + 420 = -210 and y = 256 - 512 = -256.
        const int c = i % CollectionUIManager::kColumns, r = i / CollectionUIManager::kColumns;
        auto* tile = BugCollectionDisplay::Create("Tile" + std::to_string(i), grid,
                                                  {-630.0f + 420.0f * static_cast<float>(c), 256.0f - 256.0f * static_cast<float>(r)});
        tile->onClick = [self](BugCollectionDisplay& t) {
            if (self) self->OnTileClicked(t);
        };
        // The place in _bugDisplays is the tile's place on the page, which RefreshBugs relies on
        // when it deals out the entries in order.
        screen->_bugDisplays.emplace_back(tile);
    }
    screen->_emptyNote = &UIKit::LocalLabel("EmptyNote", w, {0, 40}, {1200, 120}, "ui_collection_empty", UIStyle::FontSubheading)->gameObject();
    (void)0;

    // Paging, always at the bottom left.
    screen->_pageLeft = UIKit::IconButton("ButtonPageLeft", w, {-820, -440}, {80, 72}, art.arrowLeft,
                                          call(&CollectionUIManager::OnButtonLeftPageClicked), ButtonKind::Primary, ESoundName::BookPage);
    screen->_pageLabel = UIKit::Label("Page", w, {-720, -440}, {120, 60}, "1 / 1", UIStyle::FontBody);
    screen->_pageRight = UIKit::IconButton("ButtonPageRight", w, {-620, -440}, {80, 72}, art.arrowRight,
                                           call(&CollectionUIManager::OnButtonRightPageClicked), ButtonKind::Primary, ESoundName::BookPage);

    // The three bottom bars: main, team editing, bulk sale.
    engine::GameObject* main = UIKit::Box("MainBar", w, {200, -440}, {1400, 90});
    screen->_mainBar = main;
    UIKit::Button("ButtonQuickTeam", main->transform(), {-300, 0}, {280, 76}, "ui_team_edit", call(&CollectionUIManager::OnButtonQuickTeamClicked));
    UIKit::Button("ButtonQuickSell", main->transform(), {0, 0}, {280, 76}, "ui_sell", call(&CollectionUIManager::OnButtonQuickSellClicked),
                  ButtonKind::Danger);
    screen->_terrarium = UIKit::Button("ButtonTerrarium", main->transform(), {520, 0}, {280, 76}, "ui_terrarium",
                                       call(&CollectionUIManager::OnTerrariumClicked), ButtonKind::Secondary, ESoundName::None);
    // A child of the terrarium button, so the mark disappears with it whatever its own state.
    engine::Image* newMark = UIKit::Panel("New", screen->_terrarium->transform(), {120, 36}, {90, 34}, UIStyle::Berry);
    UIKit::LocalLabel("Text", newMark->transform(), {0, 0}, {88, 32}, "ui_new", UIStyle::FontMin, TextAnchor::MiddleCenter, UIStyle::InkLight);
    screen->_terrariumNew = &newMark->gameObject();

    engine::GameObject* team = UIKit::Box("TeamBar", w, {200, -440}, {1400, 90});
    screen->_teamBar = team;
    engine::Transform& t = team->transform();
    UIKit::LocalLabel("Caption", t, {-560, 0}, {160, 60}, "ui_team", UIStyle::FontBody, TextAnchor::MiddleRight);
    // A starting text only; RefreshQuickValues writes the real count and limit.
    screen->_teamCount = UIKit::Label("TeamCount", t, {-430, 0}, {90, 60}, "0/3", UIStyle::FontBody);
    screen->_team1 = UIKit::Button("ToggleTeam1", t, {-280, 0}, {180, 72}, "ui_team_1", call(&CollectionUIManager::OnToggleTeam1Clicked));
    screen->_team2 = UIKit::Button("ToggleTeam2", t, {-90, 0}, {180, 72}, "ui_team_2", call(&CollectionUIManager::OnToggleTeam2Clicked));
    UIKit::Button("ButtonTeamReset", t, {110, 0}, {180, 72}, "ui_team_reset", call(&CollectionUIManager::OnButtonTeamResetClicked),
                  ButtonKind::Secondary);
    UIKit::Button("ButtonTeamStop", t, {310, 0}, {180, 72}, "ui_cancel", call(&CollectionUIManager::OnButtonTeamStopClicked),
                  ButtonKind::Secondary);
    UIKit::Button("ButtonTeamReady", t, {530, 0}, {220, 72}, "ui_team_ready", call(&CollectionUIManager::OnButtonTeamReadyClicked));

    engine::GameObject* sell = UIKit::Box("SellBar", w, {200, -440}, {1400, 90});
    screen->_sellBar = sell;
    engine::Transform& s = sell->transform();
    UIKit::LocalLabel("Caption", s, {-520, 0}, {240, 60}, "ui_sell_marked", UIStyle::FontBody, TextAnchor::MiddleRight);
    screen->_sellCount = UIKit::Label("SellCount", s, {-360, 0}, {70, 60}, "0", UIStyle::FontBody);
    screen->_sellCandies = UIKit::Counter("SellCandies", s, {-200, 0}, art.candy, "0", 200);
    UIKit::Button("ButtonSellReset", s, {40, 0}, {200, 72}, "ui_team_reset", call(&CollectionUIManager::OnButtonSellResetClicked),
                  ButtonKind::Secondary);
    UIKit::Button("ButtonSellStop", s, {260, 0}, {200, 72}, "ui_cancel", call(&CollectionUIManager::OnButtonSellStopClicked),
                  ButtonKind::Secondary);
    screen->_sellAll = UIKit::Button("ButtonSellAll", s, {500, 0}, {240, 72}, "ui_sell_all", call(&CollectionUIManager::OnButtonSellAllClicked),
                                     ButtonKind::Danger);

    // The bulk sale's confirmation.
    {
        UIKit::Dialog d = UIKit::MakeDialog("SellConfirmation", root->transform(), {760, 440}, "ui_sell_confirm", UIStyle::LayerPopup + 5);
        auto* confirm = d.root->AddComponent<SellConfirmation>();
        confirm->_root = d.root;
        // The dialog's buttons hold a ref to the confirmation itself, tested in the same way as
        // the screen's.
        engine::Ref<SellConfirmation> c(confirm);
        confirm->_count = UIKit::Label("Count", *d.body, {-150, 20}, {160, 70}, "0", UIStyle::FontSubheading);
        confirm->_candies = UIKit::Counter("Candies", *d.body, {130, 20}, art.candy, "0", 220);
        UIKit::Button("ButtonSellAllYes", *d.body, {160, -120}, {260, 80}, "ui_yes", [c] { if (c) c->OnYesClicked(); }, ButtonKind::Danger);
        UIKit::Button("ButtonSellAllNo", *d.body, {-160, -120}, {260, 80}, "ui_no", [c] { if (c) c->OnNoClicked(); }, ButtonKind::Secondary);
        // After a sale the screen leaves the sale mode, which also redraws the grid and brings the
        // page back into range.
        confirm->onSold = [self] {
            if (self) self->StopSell();
        };
        screen->_sellConfirmation = confirm;
    }

    // The bug panel, in collection mode. It lies on the table, not inside this screen: the fight
    // setup screens open the same panel, in its fight-setup mode, over themselves.
    screen->_bugPanel = BugPanel::Build(table, false, true);
    screen->_bugPanel->onLeft.Add([self](const BugDataPtr& bug) {
        if (self) self->MoveInPanel(bug, false);
    });
    screen->_bugPanel->onRight.Add([self](const BugDataPtr& bug) {
        if (self) self->MoveInPanel(bug, true);
    });
    screen->_bugPanel->onClosed.Add([self] {
        // The panel can also be closed while this screen is hidden, over the fight setup for
        // instance; _shown keeps that from redrawing a grid nobody sees.
        if (self && self->_shown) self->Refresh();
    });
    // The book sits on the table itself, not inside this screen: the map's destination popups
    // open the same book over the map.
    PokedexPanel* book = PokedexPanel::Build(table);
    screen->_book = book;
    engine::Ref<PokedexPanel> bookRef(book);
    // The map receives one callback to open the book at a destination and one to ask whether it is
    // open. Both test the ref, so they do nothing, or answer false, once the book is destroyed.
    MapManager::RegisterPokedex(
        [bookRef](std::shared_ptr<DestinationDataObject> destination) {
            if (!bookRef || !destination) return;
            bookRef->Refresh(destination->DestinationName());
            bookRef->Open();
        },
        [bookRef] { return bookRef && bookRef->IsOpened(); });

    // Hides the team and sale bars, which have been lying over the main one since they were built.
    screen->ShowBar(screen->_mainBar);
}
