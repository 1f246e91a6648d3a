#pragma once
// Keeper of the main save record. Loading reads the main save file, decrypts and parses it;
// saving asks every manager for its part, in a fixed order, and writes the whole record.
//
// A main save that cannot be read (not Base64, wrong key, damaged, not a save record) is moved
// aside under a new name, never deleted or overwritten; the game then loads the backup if it
// reads, else the default save, and keeps a notice for the main menu to show once.
#include <functional>
#include <string>
#include <string_view>

#include "game/core/SingletonMultiScene.h"
#include "game/persistence/ESaveRecoveryNotice.h"
#include "game/persistence/MainSaveData.h"

class SaveManager : public SingletonMultiScene<SaveManager> {
public:
    static constexpr std::string_view MAIN_SAVE_FILE = "Release202500701_mainsavedata";
    static constexpr std::string_view BACKUP_SAVE_FILE = "Release202500701_backupsavedata";
    static constexpr std::string_view FIRST_TIME_KEY = "FirstTime";
    static constexpr std::string_view VERSION = "Release1";

    // Loads the main save into the current record, then calls `success` (the scenes pass
    // LoadManagers). No save is written while the managers read their parts.
    static void LoadMainSave(const std::function<void()>& success = {});
    // Builds the record from the managers and writes it; with shouldBackup also the backup.
    // False when nothing was written: a write failed, or no save has been loaded in this process
    // yet (writing then would put empty managers over the player's progress).
    static bool SaveMain(bool shouldBackup);
    // Replaces the save by the default save and makes the managers read it.
    static void ResetMainSave();

    // Every manager reads its part of the current record, in the fixed order: settings, player
    // data, bug registry, collection, tournament, season ladder, tutorial, platform rewards.
    static void LoadManagers();
    // The record built from the managers, in the same order (a snapshot: its own lists).
    static MainSaveData BuildMainSaveFile();

    static bool IsSaveLoaded() { return _isSaveLoaded; }
    static MainSaveData GetMainSaveData() { return _mainSaveData; }
    // The record the managers read from at load time.
    static const MainSaveData& CurrentSaveData() { return _mainSaveData; }

    // The default save (the scene's data asset); DefaultSave::SaveData() unless replaced.
    static const MainSaveData& DefaultSaveData() { return _defaultSave; }
    static void SetDefaultSave(MainSaveData save) { _defaultSave = std::move(save); }

    // What the player must be told about the last load, until the menu takes it.
    static ESaveRecoveryNotice PendingRecoveryNotice() { return _recoveryNotice; }
    static ESaveRecoveryNotice TakeRecoveryNotice();

    static int GetDefaultDailySouvenirsWatchTimes();

    // Back to the state of a new process (tests).
    static void ResetState();

    const char* TypeName() const override { return "SaveManager"; }

private:
    static void CopyDefaultSave();
    static bool WriteRecord(const MainSaveData& record, bool shouldBackup);
    // Reads, decrypts and parses a save file; false with the reason in `error`.
    static bool TryReadSave(std::string_view fileName, MainSaveData& out, std::string& error);
    static MainSaveData Recover();
    static void KeepAside(std::string_view fileName);
    static std::string Describe(const MainSaveData& record);

    static MainSaveData _mainSaveData;
    static MainSaveData _defaultSave;
    static inline bool _isSaveLoaded = false;
    static inline bool _isLoading = false;
    static inline ESaveRecoveryNotice _recoveryNotice = ESaveRecoveryNotice::None;
};
