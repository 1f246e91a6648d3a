/*
 * Moves the game state between the managers and one save record, in both directions. Prepare
 * overwrites the record section by section with what each manager reports, and Load lets the
 * managers take their parts back out of the current record. The platform rewards are handled apart
 * from the rest in both directions, because their manager can already be gone when a record is
 * prepared.
 */
#include "game/persistence/SaveSections.h"

#include "game/bugs/BugsManager.h"
#include "game/collection/CollectionManager.h"
#include "game/persistence/BugSaveStamp.h"
#include "game/persistence/SaveManager.h"
#include "game/platformreward/PlatformRewardManager.h"
#include "game/player/PlayerData.h"
#include "game/season/SeasonTournamentManager.h"
#include "game/settings/SettingsData.h"
#include "game/state/GameState.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/TutorialManager.h"

void SaveSections::Prepare(MainSaveData& record, std::vector<BugSaveStamp>* bugStamps) {
    record.SettingsSaveData = SettingsData::PrepareSaveData();
    record.PlayerSaveData = PlayerData::PrepareSaveData();
    record.BugsManagerSaveData = BugsManager::PrepareSaveData();
    // The collection fills its section through a reference while the other sections are assigned
    // whole, so a reused record can keep its bug list. A null bugStamps chooses the overload
    // without stamps.
    if (bugStamps) CollectionManager::PrepareSaveData(record.CollectionManagerSaveData, *bugStamps);
    else CollectionManager::PrepareSaveData(record.CollectionManagerSaveData);  // every record written
    record.TournamentManagerSaveData = TournamentManager::PrepareSaveData();
    record.SeasonTournamentManagerSaveData = SeasonTournamentManager::PrepareSaveData();
    record.TutorialManagerSaveData = TutorialManager::PrepareSaveData();
    if (PlatformRewardManager* rewards = PlatformRewardManager::Instance()) {
        record.platformRewardSaveData = rewards->PrepareSaveData();
    } else {
        // After shutdown the manager is gone for good: keep what the last record held.
        record.platformRewardSaveData = SaveManager::CurrentSaveData().platformRewardSaveData;
    }
}

void SaveSections::Load() {
    GameState::Load();  // settings, player data, bug registry, collection, tournament, season, tutorial
    // LoadSave copies from SaveManager::CurrentSaveData(), so the loaded record must already be
    // the current one when Load is called.
    PlatformRewardManager::With([](auto& rewards) { rewards.LoadSave(); });
}
