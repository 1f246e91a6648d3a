/*
 * Runs a capture visit: Start makes sure the save is loaded, SceneStart resets the visit, and
 * StartCapture draws the species list and builds the backdrop. GoToSearch then sets up one bug per
 * round while searches are left, GoToCatch hands over to CatchManager, and GoToCaught opens the
 * closing show. The current bug, its index and the caught bugs are class-wide, while the search
 * count and the interface objects belong to the instance. GoToSearch only reads the count;
 * RemoveSearch is what lowers it.
 */
#include "game/catching/CaptureManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/achievements/AchievementsManager.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundsManager.h"
#include "game/bugs/BugsManager.h"
#include "game/catching/CaptureParams.h"
#include "game/catching/CaptureScene.h"
#include "game/catching/CatchManager.h"
#include "game/catching/CaughtManager.h"
#include "game/catching/GachaManager.h"
#include "game/collection/CollectionManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/PauseMenuManager.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/map/DestinationDataObject.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/GuidUIManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/uikit/UIKit.h"

namespace {
constexpr int kGuideSearch = 3;
constexpr int kGuideCatch = 4;  // shown by the catch (CatchManager)

struct State {
    std::vector<BugDataPtr> caughtBugs;
    // Starts at -1 because NextBug steps it before use, which makes the first search read entry 0.
    int currentBugIndex = -1;
    BugDataPtr currentBug;
};

State& S() {
    static State state;
    return state;
}

const engine::ResetHandler kReset([] { CaptureManager::ResetStatics(); });
}  // namespace

void CaptureManager::ResetStatics() { S() = State{}; }

const BugDataPtr& CaptureManager::CurrentBug() { return S().currentBug; }
const std::vector<BugDataPtr>& CaptureManager::CaughtBugs() { return S().caughtBugs; }
int CaptureManager::CurrentBugIndex() { return S().currentBugIndex; }

int CaptureManager::SearchsLeft() {
    return Read([](const auto& self) { return self._searchsLeft; }, 0);
}

CaptureScene* CaptureManager::Backdrop() {
    return Read([](const auto& self) { return self._captureScene; }, static_cast<CaptureScene*>(nullptr));
}

// ---- the scene's start -----------------------------------------------------------------------------

void CaptureManager::Start() {
    // The guide's taps on the first capture spot and on the catch button act as those controls.
    GuidUIManager::SetGuideAction(kGuideSearch, [] { CaptureManager::GuideGoToCapture(); });
    // The catcher is looked up when the guide is tapped, not now, so this can be set before
    // CatchManager::Initialize runs.
    GuidUIManager::SetGuideAction(kGuideCatch,
                                  [] { CatchManager::With([](auto& catcher) { catcher.GuideGoToCatch(); }); });
    SoundsManager::Initialize();
    TournamentManager::Initialize();
    DialogueManager::Initialize();
    TutorialManager::Initialize();
    if (!SaveManager::IsSaveLoaded()) {
        // The load reports back through a callback that may run after this manager is gone, so the
        // callback holds a Ref and tests it first.
        engine::Ref<CaptureManager> self(this);
        SaveManager::LoadMainSave([self] {
            SaveManager::LoadManagers();
            if (self) self->SceneStart();
        });
        return;
    }
    SceneStart();
}

// InitializeVisit comes first because StartCapture reads the destination and search count it sets.
// CaughtManager is initialised before StartCapture too, since with no searches GoToSearch goes
// straight to its show. The tutorial comes last, once the first round is set up.
void CaptureManager::SceneStart() {
    InitializeVisit();
    GachaManager::Initialize();
    CatchManager::Initialize();
    CaughtManager::Initialize();
    StartCapture();
    TutorialManager::TrySceneStartTutorial();
}

void CaptureManager::InitializeVisit() {
    if (!GlobalData::DestinationDataObject()) GlobalData::SetDestination(_defaultDestinationObject);
    S().caughtBugs.clear();
    _searchsLeft = CaptureParams::SearchesForGlass(PlayerData::GlassLevel());
    S().currentBug.reset();
    S().currentBugIndex = -1;
    RefreshSearchsText();
    MusicManager::SetSceneMusic(SceneNames::SCENE_CAPTURE);
}

void CaptureManager::StartCapture() {
    // The new session number has to be in place before a catch, as CatchCurrentBug stamps it on
    // the bug.
    PlayerData::NewCaptureSession();
    GachaManager::GenerateGacha();
    if (_captureSceneHolder) {
        // Counting down keeps the remaining indices valid should destroying a child shorten the
        // list.
        for (int i = _captureSceneHolder->childCount() - 1; i >= 0; --i)
            engine::Destroy(&_captureSceneHolder->GetChild(i)->gameObject());
    }
    // Cleared in case no new backdrop is built; the pointer would otherwise still refer to the old
    // one.
    _captureScene = nullptr;
    const auto& destination = GlobalData::DestinationDataObject();
    if (_backdropTemplate && _captureSceneHolder)
        _captureScene = _backdropTemplate(destination ? destination->DestinationName() : EDestinationName::Farm,
                                          _captureSceneHolder);
    if (_captureScene) _captureScene->Initialize();
    GoToSearch();
}

void CaptureManager::RefreshSearchsText() {
    if (_searchsText) _searchsText->SetText(UIKit::FormatText("{0}", {std::to_string(_searchsLeft)}));
}

// ---- searching --------------------------------------------------------------------------------------

void CaptureManager::GoToSearch() {
    With([](auto& self) {
        if (self._captureScene) self._captureScene->SetBackgroundBlur(false);
        if (self._searchsLeft <= 0) {
            GoToCaught();
            return;
        }
        NextBug();
        ShowSearchUI(true);
    });
}

int CaptureManager::DrawLevel() {
    const auto& destination = GlobalData::DestinationDataObject();
    if (!destination) return 1;
    const int low = destination->LevelMin();
    const int high = std::max(low, destination->LevelMax());
    // Range leaves out its upper end, hence the + 1: levels 3 to 5 call Range(3, 6). A maximum
    // below the minimum was raised to it above, so a minimum of 5 with a maximum of 2 gives level
    // 5 each time.
    return engine::Random::Range(low, high + 1);
}

void CaptureManager::NextBug() {
    State& st = S();
    ++st.currentBugIndex;
    const int level = DrawLevel();
    const auto& result = GachaManager::ShuffledResult();
    // Past the end of the drawn list there is no species: with 6 entries, index 6 is the seventh
    // search and gives null. The current bug is then cleared, so the previous one cannot be caught
    // again.
    const BugDataObjectPtr species = st.currentBugIndex >= 0 && st.currentBugIndex < static_cast<int>(result.size())
                                         ? result[static_cast<std::size_t>(st.currentBugIndex)]
                                         : nullptr;
    if (!species) {
        engine::Log::Error("CaptureManager: no species for search " + std::to_string(st.currentBugIndex + 1));
        st.currentBug.reset();
        return;
    }
    st.currentBug = BugsManager::GenerateBugData(species, level);
}

void CaptureManager::ShowSearchUI(bool status) {
    With([status](auto& self) {
        if (self._UIObject) self._UIObject->SetActive(status);
        if (self._captureScene) self._captureScene->ShowCaptureSpots(status);
        CaptureScene* scene = self._captureScene;
        // The guide shows only while it is not completed and there is a first spot to point at;
        // front() on an empty list would be undefined.
        if (status && !PlayerData::CheckCompleteGuideId(kGuideSearch) && scene && !scene->_captureSpots.empty() &&
            scene->_captureSpots.front())
            // The spots are interface objects here, so the guide places its hole by interface position.
            GuidUIManager::ShowGuid(&scene->_captureSpots.front()->gameObject(), kGuideSearch, false, true);
        // Switched on for either status, so a caller that wants it hidden, such as GoToCatch, must
        // do that after this call.
        if (self._buttonBack) self._buttonBack->SetActive(true);
    });
}

void CaptureManager::RemoveSearch() {
    With([](auto& self) {
        self._searchsLeft -= 1;
        self.RefreshSearchsText();
    });
}

void CaptureManager::GuideGoToCapture() {
    if (CaptureScene* scene = Backdrop()) scene->GuideGoToCapture();
}

// With the chance set for the species' rarity, replaces the current bug with a new one of that
// species. The new bug has its own level and shiny draw, so the shiny countdown moves again, but
// currentBugIndex stays and no entry of the drawn list is used up. Epic and legendary species
// leave the current bug as it is.
void CaptureManager::TryBypassCurrentBug(const BugDataObjectPtr& species) {
    if (!species) return;
    const float u = engine::Random::value();
    float chance = -1;
    switch (species->Rarity()) {
        case EBugRarity::Common: chance = CaptureParams::RepeatChanceCommon(); break;
        case EBugRarity::Uncommon: chance = CaptureParams::RepeatChanceUncommon(); break;
        case EBugRarity::Rare: chance = CaptureParams::RepeatChanceRare(); break;
        default: return;
    }
    if (u <= chance) S().currentBug = BugsManager::GenerateBugData(species, DrawLevel());
}

// ---- catching ----------------------------------------------------------------------------------------

void CaptureManager::GoToCatch() {
    With([](auto& self) {
        if (self._captureScene) self._captureScene->SetBackgroundBlur(true);
        ShowSearchUI(false);
        if (self._buttonBack) self._buttonBack->SetActive(false);
        // When the tutorial takes over, the catch starts through the callback, and the return
        // keeps StartCatch from running a second time. Only Rare asks for it; epic and legendary
        // bugs go straight to the catch.
        if (S().currentBug && S().currentBug->Rarity() == EBugRarity::Rare &&
            TutorialManager::TryFirstRareTutorial([] { CatchManager::StartCatch(); }))
            return;
        CatchManager::StartCatch();
    });
}

// Does nothing without a current bug. The bug stays current afterwards and a second call would
// record it again, so call this once per catch.
void CaptureManager::CatchCurrentBug() {
    const BugDataPtr& bug = S().currentBug;
    if (!bug) return;
    CollectionManager::AddBug(bug);
    if (bug->DataObject()) BugsManager::DiscoverBug(bug->DataObject()->BugSpeciesID());
    S().caughtBugs.push_back(bug);
    const auto& destination = GlobalData::DestinationDataObject();
    bug->SetCaughtLocation(destination ? destination->Name() : std::string());
    bug->SetCaughtDay(PlayerData::Day());
    bug->SetCaughtSession(PlayerData::CaptureSession());
    // Comes last so that the check sees the location, day and session set above.
    AchievementsManager::CheckCatch(*bug);
}

// Replaces the current bug at once and holds until NextBug draws again. Without forceShiny the bug
// takes the normal shiny draw and moves the countdown.
void CaptureManager::ForceNextBug(const BugDataObjectPtr& species, int level, std::optional<bool> forceShiny) {
    if (!species) return;
    S().currentBug = BugsManager::GenerateBugData(species, level, forceShiny);
    const std::string shiny = !forceShiny.has_value() ? "随机闪光" : (*forceShiny ? "闪光" : "非闪光");
    engine::Log::Info("已强制设置下一只虫子为: " + species->DefaultName() + " (等级:" + std::to_string(level) + ", " +
                      shiny + ")");
}

// ---- the end --------------------------------------------------------------------------------------------

void CaptureManager::GoToCaught() {
    With([](auto& self) {
        if (self._captureScene) self._captureScene->SetBackgroundBlur(true);
        if (self._UIObject) self._UIObject->SetActive(false);
        if (self._buttonBack) self._buttonBack->SetActive(false);
    });
    CaughtManager::StartShow();
}

// With no searches left, or no confirmation box in the scene, this leaves straight away.
void CaptureManager::OnButtonBackClicked() {
    // Searches left: the visit ends only when the player says so.
    if (_searchsLeft > 0 && _leaveConfirm) {
        if (_leaveQuestion) _leaveQuestion->SetText(UIKit::Format("ui_leave_question", {std::to_string(_searchsLeft)}));
        _leaveConfirm->SetActive(true);
        return;
    }
    OnButtonLeaveConfirmed();
}

void CaptureManager::OnButtonLeaveConfirmed() {
    if (_leaveConfirm) _leaveConfirm->SetActive(false);
    engine::Log::Info("Capture: left with " + std::to_string(_searchsLeft) + " search(es) unused");
    ShowSearchUI(false);
    GoToCaught();
}

void CaptureManager::OnButtonStayClicked() {
    if (_leaveConfirm) _leaveConfirm->SetActive(false);
}

void CaptureManager::OnButtonPauseMenuClicked() { PauseMenuManager::Open(); }

void CaptureManager::EndCapture() {
    const auto& destination = GlobalData::DestinationDataObject();
    // Without a destination the check gets None, whereas StartCapture falls back to Farm for the
    // backdrop.
    AchievementsManager::CheckCaught(destination ? destination->DestinationName() : EDestinationName::None);
    SceneTransitionManager::LoadScene(SceneNames::SCENE_MAP);
}

void CaptureManager::DumpState(nlohmann::json& out) const {
    out["searchsLeft"] = _searchsLeft;
    out["currentBugIndex"] = S().currentBugIndex;
    const BugDataPtr& bug = S().currentBug;
    out["currentBug"] = bug && bug->DataObject() ? bug->DataObject()->BugSpeciesID() : "";
    out["caught"] = S().caughtBugs.size();
}
