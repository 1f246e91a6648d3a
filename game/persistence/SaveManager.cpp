/*
 * Turns the managers' state into an encrypted text file and back, and decides what the game runs
 * on when that file cannot be read. Loading goes from file through decryption and JSON to a
 * record, and then the callback can let the managers take their parts from _mainSaveData; saving
 * goes the other way through BuildMainSaveFile and WriteRecord. LoadMainSave has to finish before
 * SaveMain will write, because _isSaveLoaded gates it. Recover calls WriteRecord directly, so the
 * gate does not stop it during a load.
 */
#include "game/persistence/SaveManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/config/ConfigManager.h"
#include "game/persistence/DataCenter.h"
#include "game/persistence/DefaultSave.h"
#include "game/persistence/Encryption.h"
#include "game/persistence/SaveJson.h"
#include "game/persistence/SaveJsonReader.h"
#include "game/persistence/SaveSections.h"

using engine::Log;

MainSaveData SaveManager::_mainSaveData;
MainSaveData SaveManager::_defaultSave = DefaultSave::SaveData();

namespace {
// Runs during static initialization, so the reset handler is registered without a call from
// elsewhere; the bool only gives the lambda a reason to run.
const bool kResetRegistered = [] {
    engine::Engine::AddResetHandler([] { SaveManager::ResetState(); });
    return true;
}();

const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

void SaveManager::LoadMainSave(const std::function<void()>& success) {
    _isSaveLoaded = false;
    _isLoading = true;

    bool exists = DataCenter::IsFileExist(MAIN_SAVE_FILE);
    Log::Info(std::string("MainSavePath ") + BoolText(exists));
    // A save on disk with the flag at 0 takes this branch too. The default save written here is
    // read back below like any other file, so a new game goes through the same decryption and
    // parsing.
    if (!exists || DataCenter::GetInt(FIRST_TIME_KEY, 0) == 0) {
        // Preferences cleared with a save still present: the save is replaced by a new game,
        // but the old file is kept aside first so that the progress is not lost for good.
        if (exists) KeepAside(MAIN_SAVE_FILE);
        CopyDefaultSave();
        DataCenter::SetInt(FIRST_TIME_KEY, 1);
        DataCenter::Save();
    }

    // A separate record, so that a failed read leaves _mainSaveData alone until Recover supplies
    // its replacement.
    MainSaveData loaded;
    std::string error;
    Log::Info(DataCenter::FullPath(MAIN_SAVE_FILE));
    if (TryReadSave(MAIN_SAVE_FILE, loaded, error)) {
        _mainSaveData = std::move(loaded);
    } else {
        Log::Error("存档读取失败 " + std::string(MAIN_SAVE_FILE) + ": " + error);
        KeepAside(MAIN_SAVE_FILE);
        _mainSaveData = Recover();
    }
    Log::Info("_mainSaveData Done " + Describe(_mainSaveData));

    // The flags change only after the callback. While it runs _isSaveLoaded is still false, so a
    // SaveMain made by a manager in the middle of its load returns false instead of storing
    // half-read state.
    if (success) success();
    _isLoading = false;
    _isSaveLoaded = true;
}

MainSaveData SaveManager::Recover() {
    MainSaveData backup;
    std::string error;
    if (DataCenter::IsFileExist(BACKUP_SAVE_FILE)) {
        if (TryReadSave(BACKUP_SAVE_FILE, backup, error)) {
            Log::Warning("存档已从备份恢复 " + std::string(BACKUP_SAVE_FILE));
            _recoveryNotice = ESaveRecoveryNotice::RestoredFromBackup;
            // The backup becomes the main save at once, so the next load finds it there.
            WriteRecord(backup, false);
            return backup;
        }
        Log::Error("备份存档读取失败 " + std::string(BACKUP_SAVE_FILE) + ": " + error);
        KeepAside(BACKUP_SAVE_FILE);
    } else {
        Log::Error("没有备份存档 " + std::string(BACKUP_SAVE_FILE));
    }
    _recoveryNotice = ESaveRecoveryNotice::CouldNotRead;
    CopyDefaultSave();
    return _defaultSave;
}

// `out` is assigned only on success, and each failure sets `error`. The checks go through the
// layers in order (file, encryption, JSON, fields), so the message names the first one that
// failed.
bool SaveManager::TryReadSave(std::string_view fileName, MainSaveData& out, std::string& error) {
    auto text = DataCenter::ReadRaw(fileName);
    if (!text) {
        error = "the file cannot be read";
        return false;
    }
    auto decrypted = Encryption::TryAESDecryption(*text, DataCenter::EncryptKey());
    switch (decrypted.error) {
        case Encryption::DecryptError::None:
            break;
        case Encryption::DecryptError::Empty:
            error = "the file is empty";
            return false;
        case Encryption::DecryptError::NotBase64:
            error = "the file is not Base64 text";
            return false;
        case Encryption::DecryptError::WrongKeyOrDamaged:
            error = "the file does not decrypt (wrong key or damaged)";
            return false;
    }
    MainSaveData record;
    std::string fieldError;
    switch (SaveJson::ReadSaveText(decrypted.text, record, fieldError)) {
        case SaveJson::ReadTextResult::Read:
            break;
        case SaveJson::ReadTextResult::NotJson:
            error = "the decrypted text is not JSON";
            return false;
        case SaveJson::ReadTextResult::Damaged:
            error = "the record is damaged: " + fieldError;
            return false;
    }
    out = std::move(record);
    return true;
}

void SaveManager::KeepAside(std::string_view fileName) {
    if (auto newName = DataCenter::MoveAside(fileName)) {
        Log::Warning(std::string(fileName) + " 已保留为 " + *newName);
    } else {
        Log::Error("无法移开损坏的存档 " + std::string(fileName));
    }
}

void SaveManager::CopyDefaultSave() {
    if (DataCenter::SaveFileData(MAIN_SAVE_FILE, SaveJson::Dump(_defaultSave), true)) {
        Log::Info("CopyDefaultSave Done " + std::string(MAIN_SAVE_FILE));
    }
}

MainSaveData SaveManager::BuildMainSaveFile() {
    MainSaveData record;
    record.Version = std::string(VERSION);
    SaveSections::Prepare(record);
    return record;
}

void SaveManager::LoadManagers() { SaveSections::Load(); }

bool SaveManager::SaveMain(bool shouldBackup) {
    if (!_isSaveLoaded) {
        Log::Warning(_isLoading ? "SaveMain 跳过: 存档正在读取" : "SaveMain 跳过: 存档尚未读取");
        return false;
    }
    // The new record becomes current before the write, so CurrentSaveData shows it even when the
    // write then fails.
    _mainSaveData = BuildMainSaveFile();
    return WriteRecord(_mainSaveData, shouldBackup);
}

bool SaveManager::WriteRecord(const MainSaveData& record, bool shouldBackup) {
    std::string encrypted = Encryption::AESEncryption(SaveJson::Dump(record), DataCenter::EncryptKey());
    if (encrypted.empty()) {
        Log::Error("保存失败: 无法加密存档");
        return false;
    }
    bool ok = DataCenter::SaveFileData(MAIN_SAVE_FILE, encrypted, false);
    // The call stands before `&& ok` so that the backup is still attempted after the main file
    // failed: with main false and backup true, the result is false.
    if (shouldBackup) ok = DataCenter::SaveFileData(BACKUP_SAVE_FILE, encrypted, false) && ok;
    return ok;
}

void SaveManager::ResetMainSave() {
    CopyDefaultSave();
    _mainSaveData = _defaultSave;
    // Every part is read back, the season ladder and the platform rewards included, so that a
    // save written before the application quits cannot put the old ladder back.
    LoadManagers();
}

int SaveManager::GetDefaultDailySouvenirsWatchTimes() {
    const ConfigManager* tables = ConfigManager::single();
    return tables ? tables->GameConfig().DailySouvenirsWatchTimes : 0;
}

// Clears the notice as it hands it out, so a second call gives None until another recovery.
// LoadMainSave does not clear it, so a notice nobody took outlives a later good load.
ESaveRecoveryNotice SaveManager::TakeRecoveryNotice() {
    ESaveRecoveryNotice notice = _recoveryNotice;
    _recoveryNotice = ESaveRecoveryNotice::None;
    return notice;
}

std::string SaveManager::Describe(const MainSaveData& record) {
    return "MainSaveData(Version=" + record.Version +
           ", Bugs=" + std::to_string(record.CollectionManagerSaveData.Bugs.size()) +
           ", Day=" + std::to_string(record.PlayerSaveData.Day) + ")";
}

// Also drops a default set through SetDefaultSave. The files on disk stay as they are.
void SaveManager::ResetState() {
    _mainSaveData = {};
    _defaultSave = DefaultSave::SaveData();
    _isSaveLoaded = false;
    _isLoading = false;
    _recoveryNotice = ESaveRecoveryNotice::None;
}
