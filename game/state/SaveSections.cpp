#include "game/state/SaveSections.h"

#include "game/persistence/SaveManager.h"
#include "game/platformreward/PlatformRewardManager.h"
#include "game/state/GameState.h"

void SaveSections::Prepare(MainSaveData& record, std::vector<BugSaveStamp>* bugStamps) {
    // Settings, player data, bug registry, collection, tournament, season ladder, tutorial.
    GameState::Prepare(record, bugStamps);
    if (PlatformRewardManager* rewards = PlatformRewardManager::Instance()) {
        record.platformRewardSaveData = rewards->PrepareSaveData();
    } else {
        // After shutdown the manager is gone for good: keep what the last record held.
        record.platformRewardSaveData = SaveManager::CurrentSaveData().platformRewardSaveData;
    }
}

void SaveSections::Load() {
    GameState::Load(SaveManager::CurrentSaveData());  // the same order
    PlatformRewardManager::With([](auto& rewards) { rewards.LoadSave(); });
}
