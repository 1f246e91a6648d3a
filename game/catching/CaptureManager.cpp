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
constexpr int kMaxSearches = 5;

const engine::ResetHandler kReset([] { CaptureManager::ResetStatics(); });
}  // namespace

void CaptureManager::ResetStatics() {
    _caughtBugs.clear();
    _currentBugIndex = -1;
    _currentBug.reset();
}

int CaptureManager::SearchsLeft() {
    const CaptureManager* self = Instance();
    return self ? self->_searchsLeft : 0;
}

CaptureScene* CaptureManager::Backdrop() {
    const CaptureManager* self = Instance();
    return self ? self->_captureScene : nullptr;
}

// ---- the scene's start -----------------------------------------------------------------------------

void CaptureManager::Start() {
    // The guide's taps on the first capture spot and on the catch button act as those controls.
    GuidUIManager::SetGuideAction(kGuideSearch, [] { CaptureManager::GuideGoToCapture(); });
    GuidUIManager::SetGuideAction(kGuideCatch, [] {
        if (CatchManager* catcher = CatchManager::Instance()) catcher->GuideGoToCatch();
    });
    SoundsManager::Initialize();
    TournamentManager::Initialize();
    DialogueManager::Initialize();
    TutorialManager::Initialize();
    if (!SaveManager::IsSaveLoaded()) {
        engine::Ref<CaptureManager> self(this);
        SaveManager::LoadMainSave([self] {
            SaveManager::LoadManagers();
            if (self) self->SceneStart();
        });
        return;
    }
    SceneStart();
}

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
    _caughtBugs.clear();
    _searchsLeft = std::min(PlayerData::GlassLevel() + 1, kMaxSearches);
    _currentBug.reset();
    _currentBugIndex = -1;
    RefreshSearchsText();
    MusicManager::SetSceneMusic(SceneNames::SCENE_CAPTURE);
}

void CaptureManager::StartCapture() {
    PlayerData::NewCaptureSession();
    GachaManager::GenerateGacha();
    if (_captureSceneHolder) {
        for (int i = _captureSceneHolder->childCount() - 1; i >= 0; --i)
            engine::Destroy(&_captureSceneHolder->GetChild(i)->gameObject());
    }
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
    CaptureManager* self = Instance();
    if (!self) return;
    if (self->_captureScene) self->_captureScene->SetBackgroundBlur(false);
    if (self->_searchsLeft <= 0) {
        GoToCaught();
        return;
    }
    NextBug();
    ShowSearchUI(true);
}

int CaptureManager::DrawLevel() {
    const auto& destination = GlobalData::DestinationDataObject();
    if (!destination) return 1;
    const int low = destination->LevelMin();
    const int high = std::max(low, destination->LevelMax());
    return engine::Random::Range(low, high + 1);
}

void CaptureManager::NextBug() {
    ++_currentBugIndex;
    const int level = DrawLevel();
    const auto& result = GachaManager::ShuffledResult();
    const BugDataObjectPtr species = _currentBugIndex >= 0 && _currentBugIndex < static_cast<int>(result.size())
                                         ? result[static_cast<std::size_t>(_currentBugIndex)]
                                         : nullptr;
    if (!species) {
        engine::Log::Error("CaptureManager: no species for search " + std::to_string(_currentBugIndex + 1));
        _currentBug.reset();
        return;
    }
    _currentBug = BugsManager::GenerateBugData(species, level);
}

void CaptureManager::ShowSearchUI(bool status) {
    CaptureManager* self = Instance();
    if (!self) return;
    if (self->_UIObject) self->_UIObject->SetActive(status);
    if (self->_captureScene) self->_captureScene->ShowCaptureSpots(status);
    if (status && !PlayerData::CheckCompleteGuideId(kGuideSearch) && self->_captureScene &&
        !self->_captureScene->_captureSpots.empty() && self->_captureScene->_captureSpots.front())
        // The spots are interface objects here, so the guide places its hole by interface position.
        GuidUIManager::ShowGuid(&self->_captureScene->_captureSpots.front()->gameObject(), kGuideSearch, false, true);
    if (self->_buttonBack) self->_buttonBack->SetActive(true);
}

void CaptureManager::RemoveSearch() {
    CaptureManager* self = Instance();
    if (!self) return;
    self->_searchsLeft -= 1;
    self->RefreshSearchsText();
}

void CaptureManager::GuideGoToCapture() {
    if (CaptureScene* scene = Backdrop()) scene->GuideGoToCapture();
}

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
    if (u <= chance) _currentBug = BugsManager::GenerateBugData(species, DrawLevel());
}

// ---- catching ----------------------------------------------------------------------------------------

void CaptureManager::GoToCatch() {
    CaptureManager* self = Instance();
    if (!self) return;
    if (self->_captureScene) self->_captureScene->SetBackgroundBlur(true);
    ShowSearchUI(false);
    if (self->_buttonBack) self->_buttonBack->SetActive(false);
    if (_currentBug && _currentBug->Rarity() == EBugRarity::Rare &&
        TutorialManager::TryFirstRareTutorial([] { CatchManager::StartCatch(); }))
        return;
    CatchManager::StartCatch();
}

void CaptureManager::CatchCurrentBug() {
    if (!_currentBug) return;
    CollectionManager::AddBug(_currentBug);
    if (_currentBug->DataObject()) BugsManager::DiscoverBug(_currentBug->DataObject()->BugSpeciesID());
    _caughtBugs.push_back(_currentBug);
    const auto& destination = GlobalData::DestinationDataObject();
    _currentBug->SetCaughtLocation(destination ? destination->Name() : std::string());
    _currentBug->SetCaughtDay(PlayerData::Day());
    _currentBug->SetCaughtSession(PlayerData::CaptureSession());
    AchievementsManager::CheckCatch(*_currentBug);
}

void CaptureManager::ForceNextBug(const BugDataObjectPtr& species, int level, std::optional<bool> forceShiny) {
    if (!species) return;
    _currentBug = BugsManager::GenerateBugData(species, level, forceShiny);
    const std::string shiny = !forceShiny.has_value() ? "随机闪光" : (*forceShiny ? "闪光" : "非闪光");
    engine::Log::Info("已强制设置下一只虫子为: " + species->DefaultName() + " (等级:" + std::to_string(level) + ", " +
                      shiny + ")");
}

// ---- the end --------------------------------------------------------------------------------------------

void CaptureManager::GoToCaught() {
    CaptureManager* self = Instance();
    if (self && self->_captureScene) self->_captureScene->SetBackgroundBlur(true);
    if (self && self->_UIObject) self->_UIObject->SetActive(false);
    if (self && self->_buttonBack) self->_buttonBack->SetActive(false);
    CaughtManager::StartShow();
}

void CaptureManager::OnButtonBackClicked() {
    ShowSearchUI(false);
    GoToCaught();
}

void CaptureManager::OnButtonPauseMenuClicked() { PauseMenuManager::Open(); }

void CaptureManager::EndCapture() {
    const auto& destination = GlobalData::DestinationDataObject();
    AchievementsManager::CheckCaught(destination ? destination->DestinationName() : EDestinationName::None);
    SceneTransitionManager::LoadScene(SceneNames::SCENE_MAP);
}

void CaptureManager::DumpState(nlohmann::json& out) const {
    out["searchsLeft"] = _searchsLeft;
    out["currentBugIndex"] = _currentBugIndex;
    out["currentBug"] = _currentBug && _currentBug->DataObject() ? _currentBug->DataObject()->BugSpeciesID() : "";
    out["caught"] = _caughtBugs.size();
}
