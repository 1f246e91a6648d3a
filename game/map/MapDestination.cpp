/*
 * Runs one place on the map: a click fills and opens its popup, and Go checks boots and tickets,
 * pays and loads the capture scene. The popup's contents belong to MapDestinationInfoPanel, while
 * MapManager closes the popups of all places and opens the ticket panel and the bug book. One
 * leaving flag is shared by all places, so a trip started from one blocks Go on the others until
 * the flag is reset.
 */
#include "game/map/MapDestination.h"

#include "game/economy/Destinations.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/audio/SoundsManager.h"
#include "game/config/ConfigManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/map/DestinationDataObject.h"
#include "game/map/MapDestinationInfoPanel.h"
#include "game/map/MapManager.h"
#include "game/player/PlayerData.h"
#include "game/tutorial/GuidUIManager.h"
#include "game/tutorial/TipsManager.h"
#include "game/widgets/Clickable.h"
#include "game/widgets/TooltipManager.h"

namespace {

struct State {
    bool isLeaving = false;
};

// Built on first use, so it is ready even for code that runs during static initialisation.
State& S() {
    static State state;
    return state;
}

const engine::ResetHandler kReset([] { MapDestination::ResetLeaving(); });

}  // namespace

bool MapDestination::IsLeaving() { return S().isLeaving; }
void MapDestination::ResetLeaving() { S().isLeaving = false; }

// _clickable has to be set before this runs, or no listener is added. The listener holds a Ref and
// tests it, so a click that arrives after this component is gone does nothing.
void MapDestination::OnEnable() {
    if (!_clickable) return;
    engine::Ref<MapDestination> self(this);
    _clickListener = _clickable->OnClickEvent.Add([self] {
        if (self) self->OnDestinationClicked();
    });
}

void MapDestination::OnDisable() {
    if (_clickable) _clickable->OnClickEvent.Remove(_clickListener);
    _clickListener = 0;
}

void MapDestination::Refresh() {
    if (!_destinationDataObject) return;
    if (_nameText) _nameText->SetText(_destinationDataObject->Name());
    // Reaching the required level is enough: level 2 opens a place that needs 2.
    const bool accessible = PlayerData::BootsLevel() >= _destinationDataObject->RequiredBootLevel();
    if (_iconAccessible) _iconAccessible->SetActive(accessible);
    if (_iconNotAccessible) _iconNotAccessible->SetActive(!accessible);
    // With false the popup is updated without opening the ticket panel.
    if (_infoPanel) _infoPanel->Refresh(_destinationDataObject, false);
}

void MapDestination::OnDestinationClicked() {
    if (_infoPanel) _infoPanel->Refresh(_destinationDataObject, true);
    // Closes every popup, this one included, so it has to come before the lines that open this
    // one.
    MapManager::CloseDestinationsInfo();
    if (_animator) _animator->SetBool(ANIMATOR_BOOL_INFO_OPEN, true);
    _isOpen = true;
    SoundsManager::PlaySound(ESoundName::ClicHigh);
    if (!PlayerData::CheckCompleteGuideId(GUIDE_GO)) StartCoroutine(ShowGoGuide());
}

engine::Coroutine MapDestination::ShowGoGuide() {
    // Waits in real time, so a paused game clock does not hold it up. The popup may close or the
    // guide may be completed meanwhile, hence the second check of both below.
    co_await engine::WaitForSecondsRealtime{0.3f};
    if (_isOpen && _infoPanel && _infoPanel->ButtonGo && !PlayerData::CheckCompleteGuideId(GUIDE_GO))
        GuidUIManager::ShowGuid(&_infoPanel->ButtonGo->gameObject(), GUIDE_GO, false, true);
}

// Nothing is paid until the boots, the tickets and the leaving flag have all been checked, in that
// order. With a price of 2, holding 1 opens the ticket panel and holding 3 leaves 1.
void MapDestination::OnGoButtonClicked() {
    if (!_destinationDataObject) return;
    const DestinationDataObject& d = *_destinationDataObject;
    if (PlayerData::BootsLevel() < d.RequiredBootLevel()) {
        const ConfigManager* tables = ConfigManager::single();
        TipsManager::ShowTips(tables ? tables->GetLanguageDesc("tips5") : std::string("tips5"));
        return;
    }
    const ETicket kind = d.Ticket();
    const bool knownKind = Destinations::KnownTicket(kind);
    // An unknown kind is tested first, so GetTicket is not asked about it; it counts as being
    // short of tickets.
    if (!knownKind || PlayerData::GetTicket(kind) < d.TicketCount()) {
        TooltipManager::DeactivateTooltip();
        MapManager::OpenTicketGetPanel(_destinationDataObject);
        return;
    }
    TooltipManager::DeactivateTooltip();
    // One trip per press: a second press before the capture scene has taken over spends nothing.
    if (SceneTransitionManager::IsLoading() || S().isLeaving) return;
    // Set before paying, so a further press returns at the check above. MapManager clears it when
    // the map scene starts again.
    S().isLeaving = true;
    PlayerData::ChangeTicket(-d.TicketCount(), kind);
    engine::Log::Info("Map: " + std::string(d.Map() ? d.Map()->Name : "?") + " for " + std::to_string(d.TicketCount()) +
                      " ticket(s), " + std::to_string(PlayerData::GetTicket(kind)) + " left");
    GlobalData::SetDestination(_destinationDataObject);
    SceneTransitionManager::LoadScene(SceneNames::SCENE_CAPTURE, false);
}

void MapDestination::OnPokedexButtonClicked() { MapManager::OpenPokedexPanel(_destinationDataObject); }

void MapDestination::CloseInfo() {
    if (_animator) _animator->SetBool(ANIMATOR_BOOL_INFO_OPEN, false);
    _isOpen = false;
}

void MapDestination::Update() {
    if (_isOpen && engine::Input::GetMouseButtonDown(0)) OnInputMouseClick();
}

void MapDestination::OnInputMouseClick() {
    // The guide, the bug book and the ticket panel lie outside the popup's rectangle, so presses
    // on them would otherwise close it.
    if (!_isOpen || GuidUIManager::IsShowGuide() || MapManager::IsPokedexOpened() || MapManager::IsTicketGetOpened())
        return;
    if (_infoRect && !_infoRect->ContainsScreenPoint(engine::Input::mousePosition())) CloseInfo();
}

void MapDestination::DumpState(nlohmann::json& out) const {
    out["destination"] = _destinationDataObject ? static_cast<int>(_destinationDataObject->DestinationName()) : 0;
    out["_isOpen"] = _isOpen;
}
