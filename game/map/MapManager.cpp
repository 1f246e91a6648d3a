/*
 * Starts the map scene and passes requests between the places, their popups, the ticket panel and
 * the bug book. PrepareSceneStart has to run before the screen is built; Start then wires the
 * guide and the table and calls Initialize, which settles the popups, the tutorial, the music and
 * the guide. The bug book and the table are reached through registered functions, so either may be
 * absent.
 */
#include "game/map/MapManager.h"

#include "engine/core/Engine.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundsManager.h"
#include "game/boot/GameDataSetup.h"
#include "game/bugs/BugsManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/economy/TicketGetPanel.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/map/DestinationDataObject.h"
#include "game/map/MapDestination.h"
#include "game/persistence/SaveManager.h"
#include "game/season/SeasonWeekWatcher.h"
#include "game/player/PlayerData.h"
#include "game/shop/ShopUIManager.h"
#include "game/tutorial/GuidUIManager.h"
#include "game/tutorial/TutorialManager.h"

namespace {

struct State {
    // The bug book's hooks.
    MapManager::PokedexOpener pokedexOpen;
    std::function<bool()> pokedexIsOpen;
};

State& S() {
    static State state;
    return state;
}

// Wired once with the table's screens (like their registrations, it outlives an engine reset).
MapManager::TableHooks& Table() {
    static MapManager::TableHooks hooks;
    return hooks;
}

// The book registers itself with every table it is built on; a fresh engine starts without one.
const engine::ResetHandler kReset([] { S() = State{}; });

}  // namespace

// Replaces both hooks at once. HasPokedex looks at the opener alone, so a book without one counts
// as missing.
void MapManager::RegisterPokedex(PokedexOpener open, std::function<bool()> isOpen) {
    S().pokedexOpen = std::move(open);
    S().pokedexIsOpen = std::move(isOpen);
}

bool MapManager::HasPokedex() { return static_cast<bool>(S().pokedexOpen); }

void MapManager::SetTableHooks(TableHooks hooks) { Table() = std::move(hooks); }

void MapManager::PrepareSceneStart() {
    SoundsManager::Initialize();
    BugsManager::Initialize();
    TutorialManager::Initialize();
    DialogueManager::Initialize();
    // Skipped when a save is already in memory, so coming back from another scene does not load
    // over the current progress.
    if (!SaveManager::IsSaveLoaded()) SaveManager::LoadMainSave(SaveManager::LoadManagers);
    GameDataSetup::Ensure();
    // A trip's flag would otherwise still block Go after the player returns to the map.
    MapDestination::ResetLeaving();
}

void MapManager::Awake() {
    Singleton::Awake();
    MapDestination::ResetLeaving();
}

void MapManager::Start() {
    // The guide's taps on the Farm and on its popup's Go open the popup and go there.
    GuidUIManager::SetGuideAction(GUIDE_FARM, [] { MapManager::ShowFarmInfo(); });
    GuidUIManager::SetGuideAction(MapDestination::GUIDE_GO, [] { MapManager::GoToFarm(); });
    if (Table().start) Table().start();
    ShopUIManager::Initialize();
    GuidUIManager::Initialize();
    SeasonWeekWatcher::OnMapEntered();
    Initialize();
}

void MapManager::Initialize() {
    Refresh();
    CloseDestinationsInfo();
    // The tutorial goes first: if one starts, the fight setup is not opened, even after a fight.
    if (!TutorialManager::TrySceneStartTutorial() && SceneTransitionManager::LastScene() == SceneNames::SCENE_FIGHT)
        if (Table().backToFightSetup) Table().backToFightSetup();
    MusicManager::SetSceneMusic(SceneNames::SCENE_MAP);
    RefreshMapGuide(true);
}

// Leaving the map closes the guide when it is at one of the map's two steps; a guide with another
// id is left open. Coming back shows the Farm step again until it is completed, while the Go step
// is shown by the destination's own click.
void MapManager::RefreshMapGuide(bool mapShown) {
    if (!mapShown) {
        const int current = GuidUIManager::CurrentGuideId();
        if (GuidUIManager::IsShowGuide() && (current == GUIDE_FARM || current == MapDestination::GUIDE_GO)) GuidUIManager::Close();
        return;
    }
    With([](auto& self) {
        if (!self._mapDestinations.empty() && self._mapDestinations.front() &&
            !PlayerData::CheckCompleteGuideId(GUIDE_FARM))
            GuidUIManager::ShowGuid(&self._mapDestinations.front()->gameObject(), GUIDE_FARM, false, false);
    });
}

void MapManager::Refresh() {
    With([](auto& self) {
        for (auto& d : self._mapDestinations)
            if (d) d->Refresh();
    });
}

void MapManager::CloseDestinationsInfo() {
    With([](auto& self) {
        for (auto& d : self._mapDestinations)
            if (d) d->CloseInfo();
    });
}

void MapManager::OpenPokedexPanel(std::shared_ptr<DestinationDataObject> destination) {
    // Without a book or a destination the request is dropped.
    if (S().pokedexOpen && destination) S().pokedexOpen(std::move(destination));
}

void MapManager::OpenTicketGetPanel(std::shared_ptr<DestinationDataObject> destination) {
    // The lambda takes the parameter by reference and moves it on, so it must run before this
    // function returns. The panel is filled before it opens, so it does not appear with the
    // previous destination.
    With([&destination](auto& self) {
        if (!self._ticketGetPanel || !destination) return;
        self._ticketGetPanel->Refresh(std::move(destination));
        self._ticketGetPanel->Open();
    });
}

// The book's hooks are kept outside the map object, so the map's own existence is tested first.
bool MapManager::IsPokedexOpened() { return Instance() && S().pokedexIsOpen && S().pokedexIsOpen(); }

bool MapManager::IsTicketGetOpened() {
    return Read([](const auto& self) { return self._ticketGetPanel && self._ticketGetPanel->IsShown(); }, false);
}

// Takes the same path as a tap on the first place, so sound, popup and the next guide step follow
// as usual.
void MapManager::ShowFarmInfo() {
    With([](auto& self) {
        if (!self._mapDestinations.empty() && self._mapDestinations.front())
            self._mapDestinations.front()->OnDestinationClicked();
    });
}

// Goes through the Go button's handler, so the guide pays tickets and needs boots like an ordinary
// press.
void MapManager::GoToFarm() {
    With([](auto& self) {
        if (!self._mapDestinations.empty() && self._mapDestinations.front())
            self._mapDestinations.front()->OnGoButtonClicked();
    });
}
