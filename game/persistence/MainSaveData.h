#pragma once
// All of the player's progress: the record written, encrypted, as the main save file. Each
// manager that owns player state fills one sub-record at save time and reads it back at load.
#include <string>

#include "game/persistence/BugsManagerSaveData.h"
#include "game/persistence/CollectionManagerSaveData.h"
#include "game/persistence/PlatformRewardSaveData.h"
#include "game/persistence/PlayerSaveData.h"
#include "game/persistence/SaveField.h"
#include "game/persistence/SeasonTournamentManagerSaveData.h"
#include "game/persistence/SettingsSaveData.h"
#include "game/persistence/TournamentManagerSaveData.h"
#include "game/persistence/TutorialManagerSaveData.h"

struct MainSaveData {
    std::string Version;    // the format's name: the game writes "Release1"
    int FormatVersion = 0;  // the format's number (SaveMigration.h); 0 in saves of format 1
    ::SettingsSaveData SettingsSaveData;
    ::PlayerSaveData PlayerSaveData;
    ::BugsManagerSaveData BugsManagerSaveData;
    ::CollectionManagerSaveData CollectionManagerSaveData;
    ::TournamentManagerSaveData TournamentManagerSaveData;
    ::SeasonTournamentManagerSaveData SeasonTournamentManagerSaveData;
    ::TutorialManagerSaveData TutorialManagerSaveData;
    ::PlatformRewardSaveData platformRewardSaveData;

    static constexpr auto Fields() {
        using M = MainSaveData;
        return std::tuple{Field("Version", &M::Version),
                          Field("FormatVersion", &M::FormatVersion, 2),
                          Field("SettingsSaveData", &M::SettingsSaveData),
                          Field("PlayerSaveData", &M::PlayerSaveData),
                          Field("BugsManagerSaveData", &M::BugsManagerSaveData),
                          Field("CollectionManagerSaveData", &M::CollectionManagerSaveData),
                          Field("TournamentManagerSaveData", &M::TournamentManagerSaveData),
                          Field("SeasonTournamentManagerSaveData", &M::SeasonTournamentManagerSaveData),
                          Field("TutorialManagerSaveData", &M::TutorialManagerSaveData),
                          Field("platformRewardSaveData", &M::platformRewardSaveData)};
    }
};
