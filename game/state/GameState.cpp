/*
 * Decides which GameState is current and runs each whole-state operation (reset, load, save,
 * teardown) across the managers in a fixed order. An Owner installs a state for its lifetime; with
 * none installed, a process-wide state is used. The managers are called through static functions,
 * so these operations affect whichever state is current at that moment. Static initialisers hook
 * the reset into the engine and the save sections into SaveManager.
 */
#include "game/state/GameState.h"

#include "engine/core/Engine.h"
#include "game/bugs/BugsManager.h"
#include "game/collection/CollectionManager.h"
#include "game/persistence/BugSaveStamp.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/season/SeasonTournamentManager.h"
#include "game/settings/SettingsData.h"
#include "game/state/SaveSections.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/TutorialManager.h"

namespace {

// A function-local static is ready whenever it is first used, even from another file's static
// initialiser. Null means that no Owner is active.
GameState*& Installed() {
    static GameState* installed = nullptr;
    return installed;
}

GameState& ProcessState() {
    static GameState state;
    return state;
}

const engine::ResetHandler kReset([] { GameState::Reset(); });
// The save knows no part of the state: it is handed the sections here, where they are known.
const bool kSaveSections = [] {
    SaveManager::SetSections({&SaveSections::Prepare, &SaveSections::Load});
    return true;
}();

}  // namespace

GameState& GameState::Current() {
    GameState* installed = Installed();
    return installed ? *installed : ProcessState();
}

// These look up the current state on each call. A reference kept across the start or end of an
// Owner still points into the earlier state.
PlayerState& PlayerState::Current() { return GameState::Current().player; }
CollectionState& CollectionState::Current() { return GameState::Current().collection; }
BugRegistryState& BugRegistryState::Current() { return GameState::Current().registry; }
TournamentState& TournamentState::Current() { return GameState::Current().tournament; }
SeasonState& SeasonState::Current() { return GameState::Current().season; }
TutorialState& TutorialState::Current() { return GameState::Current().tutorial; }
SettingsState& SettingsState::Current() { return GameState::Current().settings; }

// The old pointer is saved before it is replaced, so owners can nest if they end in reverse order.
// The state is not owned and must outlive this object.
GameState::Owner::Owner(GameState& state) : _previous(Installed()) { Installed() = &state; }

GameState::Owner::~Owner() {
    // Must come before the pointer is restored: the managers reset the current state, so the other
    // order would clear the previous one instead.
    TearDown();
    Installed() = _previous;
}

void GameState::Reset() {
    SettingsData::ResetState();
    PlayerData::ResetStatics();
    BugsManager::ResetStatics();
    CollectionManager::ResetStatics();
    TournamentManager::ResetStatics();
    SeasonTournamentManager::ResetStatics();
    TutorialManager::ResetState();
}

void GameState::Load(const MainSaveData& record) {
    SettingsData::LoadSave(record.SettingsSaveData);
    PlayerData::LoadSave(record.PlayerSaveData);
    BugsManager::LoadSave(record.BugsManagerSaveData);
    CollectionManager::LoadSave(record.CollectionManagerSaveData);
    TournamentManager::LoadSave(record.TournamentManagerSaveData);
    SeasonTournamentManager::LoadSave(record.SeasonTournamentManagerSaveData);
    TutorialManager::LoadSave(record.TutorialManagerSaveData);
}

void GameState::Prepare(MainSaveData& record, std::vector<BugSaveStamp>* bugStamps) {
    record.SettingsSaveData = SettingsData::PrepareSaveData();
    record.PlayerSaveData = PlayerData::PrepareSaveData();
    record.BugsManagerSaveData = BugsManager::PrepareSaveData();
    // This section is filled in place, where the others are returned and assigned, so that the bug
    // list of an earlier snapshot can be reused.
    if (bugStamps) CollectionManager::PrepareSaveData(record.CollectionManagerSaveData, *bugStamps);
    else CollectionManager::PrepareSaveData(record.CollectionManagerSaveData);  // every record written
    record.TournamentManagerSaveData = TournamentManager::PrepareSaveData();
    record.SeasonTournamentManagerSaveData = SeasonTournamentManager::PrepareSaveData();
    record.TutorialManagerSaveData = TutorialManager::PrepareSaveData();
}

// Mirrors Reset line for line; a part added there needs its call here at the mirrored position.
void GameState::TearDown() {
    TutorialManager::ResetState();
    SeasonTournamentManager::ResetStatics();
    TournamentManager::ResetStatics();
    CollectionManager::ResetStatics();
    BugsManager::ResetStatics();
    PlayerData::ResetStatics();
    SettingsData::ResetState();
}
