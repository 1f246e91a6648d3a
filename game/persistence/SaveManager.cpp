#include "game/persistence/SaveManager.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataDir.h"
#include "game/config/ConfigManager.h"
#include "game/persistence/BugSaveStamp.h"
#include "game/persistence/DataCenter.h"
#include "game/persistence/DefaultSave.h"
#include "game/persistence/Encryption.h"
#include "game/persistence/SaveJson.h"
#include "game/persistence/SaveMigration.h"
#include "game/persistence/SaveRepair.h"
#include "game/persistence/SaveWriter.h"

using engine::Log;

namespace {

// The writer outlives every test and scene; its thread starts with the first save.
SaveWriter& Writer() {
    static SaveWriter writer;
    return writer;
}

// Per-frame report of the writer's failures and the count of scene loads, both through engine
// hooks that every engine reset clears; they are put back with the next load or save.
struct Hooks {
    bool installed = false;
    int sceneLoads = 0;
    int rollingWrittenAt = -1;  // the scene count at the last write of the rolling copy
    std::string cleanedDirectory;  // where stale temporary files were last removed
};

struct State {
    std::shared_ptr<const MainSaveData> mainSaveData = std::make_shared<MainSaveData>();
    MainSaveData defaultSave = DefaultSave::SaveData();
    bool isSaveLoaded = false;
    bool isLoading = false;
    ESaveRecoveryNotice recoveryNotice = ESaveRecoveryNotice::None;
    // Set when a save file is there but may not be read: nothing is written over it this run.
    std::string writesBlockedBy;
    bool blockedWarned = false;
    // Saving that stopped working while the game runs, for the player.
    ESaveTrouble trouble = ESaveTrouble::None;
    bool troubleNoticePending = false;
    int failedWrites = 0;
    // The frame's save decision: a change waits here for the end of the frame.
    bool dirty = false;
    ESaveUrgency urgency = ESaveUrgency::Change;
    int snapshots = 0;
    int durableWritesSeen = 0;  // the writer's count of durable writes already announced
    // What the bug lists of the snapshots still alive hold, so that the one that comes back as
    // the writer's spare is rewritten only where bugs changed.
    struct Stamped {
        std::weak_ptr<const MainSaveData> record;
        std::vector<BugSaveStamp> stamps;
    };
    std::vector<Stamped> stamped;
    Hooks hooks;
};

State& S() {
    static State state;
    return state;
}

// Set by the program once; not part of the state that resets clear.
std::function<void()>& DurableSaveWritten() {
    static std::function<void()> hook;
    return hook;
}

void InstallHooks() {
    Hooks& hooks = S().hooks;
    if (hooks.installed) return;
    hooks.installed = true;
    engine::Engine::AddPhaseHook(engine::Engine::Phase::Input, [] { SaveManager::PollWriter(); });
    // The end of the frame's game code: whatever it changed goes into one snapshot.
    engine::Engine::AddPhaseHook(engine::Engine::Phase::Draw, [] { SaveManager::SavePending(); });
    engine::SceneManager::sceneLoaded().Add([](engine::Scene&) { ++S().hooks.sceneLoads; });
}

const engine::ResetHandler kReset([] { SaveManager::ResetState(); });

const char* BoolText(bool value) { return value ? "True" : "False"; }

ESaveTrouble TroubleOf(int code) {
    switch (code) {
        case ENOSPC:
        case EDQUOT: return ESaveTrouble::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return ESaveTrouble::NoPermission;
        default: return ESaveTrouble::Failed;
    }
}

const char* TroubleText(ESaveTrouble trouble) {
    switch (trouble) {
        case ESaveTrouble::None: return "none";
        case ESaveTrouble::DiskFull: return "the disk is full";
        case ESaveTrouble::NoPermission: return "no permission to write";
        case ESaveTrouble::Failed: return "the disk reports an error";
    }
    return "";
}

// A save file that is there but may not be read could hold the player's newest progress: this
// run must never write over it, nor over its copies.
void BlockWrites(const std::string& why) {
    if (!S().writesBlockedBy.empty()) return;
    S().writesBlockedBy = why;
    Log::Error("存档无法读取，已原样保留，本次运行不会保存: " + why);
}

// A kill in the middle of a write leaves its temporary file; the next start removes it.
void RemoveStaleTemporaries() {
    if (DataCenter::IsWebStore()) return;
    const engine::Storage storage = engine::DataDir::storage();
    if (S().hooks.cleanedDirectory == storage.directory().string()) return;
    S().hooks.cleanedDirectory = storage.directory().string();
    for (const std::string& name : storage.RemoveStaleTemporaries())
        Log::Warning("已删除上次中断的保存留下的临时文件 " + name);
}

// The save's parts, handed over by the game state; not part of the reset state.
SaveManager::Sections& SectionList() {
    static SaveManager::Sections sections;
    return sections;
}

}  // namespace

bool SaveManager::IsSaveLoaded() { return S().isSaveLoaded; }
MainSaveData SaveManager::GetMainSaveData() { return *S().mainSaveData; }
const MainSaveData& SaveManager::CurrentSaveData() { return *S().mainSaveData; }
const MainSaveData& SaveManager::DefaultSaveData() { return S().defaultSave; }
void SaveManager::SetDefaultSave(MainSaveData save) { S().defaultSave = std::move(save); }
ESaveRecoveryNotice SaveManager::PendingRecoveryNotice() { return S().recoveryNotice; }
void SaveManager::SetRecoveryNotice(ESaveRecoveryNotice notice) { S().recoveryNotice = notice; }

void SaveManager::LoadMainSave(const std::function<void()>& success) {
    Flush();  // every save asked for lands before the files are read
    S().isSaveLoaded = false;
    S().isLoading = true;
    InstallHooks();
    RemoveStaleTemporaries();

    const bool exists = DataCenter::IsFileExist(MAIN_SAVE_FILE);
    Log::Info(std::string("MainSavePath ") + BoolText(exists));
    const bool firstTimeSet = DataCenter::GetInt(FIRST_TIME_KEY, 0) != 0;
    // A main file gone while a copy is still there (deleted by hand, lost by the disk) is the
    // player's progress gone missing, not a first start.
    const bool copyLeft =
        !exists && (DataCenter::IsFileExist(ROLLING_SAVE_FILE) || DataCenter::IsFileExist(BACKUP_SAVE_FILE));
    if (!exists && !copyLeft) {
        CopyDefaultSave();
        DataCenter::SetInt(FIRST_TIME_KEY, 1);
        DataCenter::Save();
    }

    MainSaveData loaded;
    std::string error;
    Log::Info(DataCenter::FullPath(MAIN_SAVE_FILE));
    if (copyLeft) {
        Log::Warning("主存档不存在，但有备份存档: 从备份恢复 " + std::string(MAIN_SAVE_FILE));
        loaded = Recover();
        if (!firstTimeSet) {
            DataCenter::SetInt(FIRST_TIME_KEY, 1);
            DataCenter::Save();
        }
    } else {
        switch (TryReadSave(MAIN_SAVE_FILE, loaded, error)) {
            case ReadOutcome::Read:
                if (exists && !firstTimeSet) {
                    // The preferences were lost (cleared, damaged, unwritable) but the save reads:
                    // it is the player's progress, not a first start.
                    Log::Warning("首次启动标记缺失，但存档可读: 保留存档 " + std::string(MAIN_SAVE_FILE));
                }
                break;
            case ReadOutcome::CannotRead:
                // Not damage: the file may be perfectly good, so it is neither moved nor replaced.
                BlockWrites(error);
                loaded = Recover();
                break;
            case ReadOutcome::Missing:
            case ReadOutcome::Damaged:
                Log::Error("存档读取失败 " + std::string(MAIN_SAVE_FILE) + ": " + error);
                KeepAside(MAIN_SAVE_FILE);
                loaded = Recover();
                break;
        }
        if (!firstTimeSet) {
            DataCenter::SetInt(FIRST_TIME_KEY, 1);
            DataCenter::Save();
        }
    }
    RepairLoaded(loaded);
    S().mainSaveData = std::make_shared<MainSaveData>(std::move(loaded));
    Log::Info("_mainSaveData Done " + Describe(*S().mainSaveData));

    // The managers read from this record; it stays alive until they are done.
    const std::shared_ptr<const MainSaveData> reading = S().mainSaveData;
    if (success) success();
    S().isLoading = false;
    S().isSaveLoaded = true;
}

void SaveManager::RepairLoaded(MainSaveData& record) {
    const std::vector<std::string> repairs = SaveRepair::Repair(record, SaveRepair::Limits::FromGame());
    if (repairs.empty()) return;
    for (const std::string& line : repairs) Log::Warning("存档数值已修正: " + line);
    if (!S().writesBlockedBy.empty()) return;  // repaired in memory only
    // The file as it was stays beside the repaired one.
    if (!DataCenter::IsWebStore()) {
        if (auto kept = engine::DataDir::storage().CopyAside(MAIN_SAVE_FILE, "repaired"))
            Log::Warning(std::string(MAIN_SAVE_FILE) + " 修正前的文件已保留为 " + *kept);
        else
            return;  // without the copy the original is not replaced
    }
    WriteRecordNow(record);
}

MainSaveData SaveManager::Recover() {
    // The newest copy first: the rolling copy is written at every scene change, the backup at
    // new days only, but the file times decide.
    std::vector<std::string_view> copies;
    for (std::string_view name : {ROLLING_SAVE_FILE, BACKUP_SAVE_FILE})
        if (DataCenter::IsFileExist(name)) copies.push_back(name);
    if (!DataCenter::IsWebStore() && copies.size() == 2) {
        const engine::Storage storage = engine::DataDir::storage();
        const auto rolling = storage.ModifiedTime(ROLLING_SAVE_FILE);
        const auto backup = storage.ModifiedTime(BACKUP_SAVE_FILE);
        if (rolling && backup && *backup > *rolling) std::swap(copies[0], copies[1]);
    }
    if (copies.empty()) Log::Error("没有备份存档 " + std::string(BACKUP_SAVE_FILE));
    for (std::string_view name : copies) {
        MainSaveData copy;
        std::string error;
        switch (TryReadSave(name, copy, error)) {
            case ReadOutcome::Read:
                Log::Warning("存档已从备份恢复 " + std::string(name));
                if (!S().writesBlockedBy.empty()) {
                    // Played from the copy, but the unreadable file stays as it is.
                    S().recoveryNotice = ESaveRecoveryNotice::CannotReadSave;
                    return copy;
                }
                S().recoveryNotice = ESaveRecoveryNotice::RestoredFromBackup;
                // The copy becomes the main save at once, so the next load finds it there.
                WriteRecordNow(copy);
                return copy;
            case ReadOutcome::CannotRead:
                BlockWrites(error);
                continue;
            case ReadOutcome::Missing:
            case ReadOutcome::Damaged:
                Log::Error("备份存档读取失败 " + std::string(name) + ": " + error);
                KeepAside(name);
                continue;
        }
    }
    if (!S().writesBlockedBy.empty()) {
        S().recoveryNotice = ESaveRecoveryNotice::CannotReadSave;
        return S().defaultSave;
    }
    S().recoveryNotice = ESaveRecoveryNotice::CouldNotRead;
    CopyDefaultSave();
    return S().defaultSave;
}

SaveManager::ReadOutcome SaveManager::TryReadSave(std::string_view fileName, MainSaveData& out, std::string& error) {
    using Status = engine::Storage::ReadResult::Status;
    engine::Storage::ReadResult read = DataCenter::ReadRawChecked(fileName);
    switch (read.status) {
        case Status::Read:
            break;
        case Status::Missing:
            error = "the file is missing";
            return ReadOutcome::Missing;
        case Status::Denied:
        case Status::Failed:
            error = read.error;
            return ReadOutcome::CannotRead;
        case Status::NotRegular:
        case Status::TooLarge:
            error = read.error;
            return ReadOutcome::Damaged;
    }
    const auto decrypted = Encryption::TryAESDecryption(read.contents, DataCenter::EncryptKey());
    switch (decrypted.error) {
        case Encryption::DecryptError::None:
            break;
        case Encryption::DecryptError::Empty:
            error = "the file is empty";
            return ReadOutcome::Damaged;
        case Encryption::DecryptError::NotBase64:
            error = "the file is not Base64 text";
            return ReadOutcome::Damaged;
        case Encryption::DecryptError::WrongKeyOrDamaged:
            error = "the file does not decrypt (wrong key or damaged)";
            return ReadOutcome::Damaged;
    }
    MainSaveData record;
    std::string fieldError;
    switch (SaveJson::ReadSaveText(decrypted.text, record, fieldError, {.requireSections = true})) {
        case SaveJson::ReadTextResult::Read:
            break;
        case SaveJson::ReadTextResult::NotJson:
            error = "the decrypted text is not JSON (" + fieldError + ")";
            return ReadOutcome::Damaged;
        case SaveJson::ReadTextResult::Damaged:
            error = "the record is damaged: " + fieldError;
            return ReadOutcome::Damaged;
    }
    for (const std::string& line : SaveMigration::Migrate(record)) Log::Info("存档格式升级 " + std::string(fileName) + ": " + line);
    out = std::move(record);
    return ReadOutcome::Read;
}

void SaveManager::KeepAside(std::string_view fileName) {
    if (auto newName = DataCenter::MoveAside(fileName)) {
        Log::Warning(std::string(fileName) + " 已保留为 " + *newName);
    } else {
        Log::Error("无法移开损坏的存档 " + std::string(fileName));
    }
}

void SaveManager::CopyDefaultSave() {
    if (!S().writesBlockedBy.empty()) return;
    if (DataCenter::SaveFileData(MAIN_SAVE_FILE, SaveJson::Dump(S().defaultSave), true)) {
        Log::Info("CopyDefaultSave Done " + std::string(MAIN_SAVE_FILE));
    }
}

MainSaveData SaveManager::BuildMainSaveFile() { return BuildMainSaveFile({}, nullptr); }

MainSaveData SaveManager::BuildMainSaveFile(std::vector<BugSaveData> reuse, std::vector<BugSaveStamp>* stamps) {
    MainSaveData record;
    // The bug records of an earlier snapshot are kept: those whose bug is unchanged since (by its
    // save stamp) are left as they are, the others overwritten in place, so no page of a big list
    // is mapped afresh and no string allocated again. The record is the same as one built from
    // nothing.
    record.CollectionManagerSaveData.Bugs = std::move(reuse);
    record.Version = std::string(VERSION);
    record.FormatVersion = SaveMigration::kCurrentFormat;
    if (SectionList().prepare) {
        SectionList().prepare(record, stamps);
    } else {
        Log::Error("SaveManager: no save sections were handed over");
    }
    return record;
}

void SaveManager::SetSections(Sections sections) { SectionList() = std::move(sections); }

void SaveManager::LoadManagers() {
    if (SectionList().load) SectionList().load();
}

void SaveRequest::MarkDirty(ESaveUrgency urgency) {
    State& s = S();
    if (s.isLoading) {
        // The managers reading their parts: the record is what the file holds.
        Log::Warning("SaveMain 跳过: 存档正在读取");
        return;
    }
    if (!s.dirty || urgency == ESaveUrgency::Durable) s.urgency = urgency;
    s.dirty = true;
    InstallHooks();
}

bool SaveRequest::IsDirty() { return S().dirty; }

bool SaveManager::SaveMain(bool shouldBackup) { return TakeSnapshot(shouldBackup, true); }

bool SaveManager::SavePending() {
    if (!S().dirty) return false;
    // While the writer is busy a snapshot would only wait in its slot to be replaced by the next
    // one: the mark waits instead, and the first frame after the write takes the newest state
    // (into the list the finished write hands back).
    if (!DataCenter::IsWebStore() && Writer().Busy()) return false;
    return TakeSnapshot(false, S().urgency == ESaveUrgency::Durable);
}

int SaveManager::SnapshotsTaken() { return S().snapshots; }

void SaveManager::SetDurableSaveWritten(std::function<void()> hook) { DurableSaveWritten() = std::move(hook); }

bool SaveManager::TakeSnapshot(bool shouldBackup, bool durable) {
    // Whatever was marked goes into this snapshot, or is dropped with it when no save may be
    // written now.
    S().dirty = false;
    S().urgency = ESaveUrgency::Change;
    PollWriter();
    if (!S().isSaveLoaded) {
        Log::Warning(S().isLoading ? "SaveMain 跳过: 存档正在读取" : "SaveMain 跳过: 存档尚未读取");
        return false;
    }
    InstallHooks();
    if (!S().writesBlockedBy.empty()) {
        if (!std::exchange(S().blockedWarned, true))
            Log::Warning("SaveMain 跳过: 存档无法读取，不覆盖它 (" + S().writesBlockedBy + ")");
        return false;
    }
    std::vector<BugSaveData> reuse;
    std::vector<BugSaveStamp> stamps;
    auto& stamped = S().stamped;
    std::erase_if(stamped, [](const State::Stamped& s) { return s.record.expired(); });
    if (std::shared_ptr<MainSaveData> spare = Writer().TakeSpare()) {
        reuse = std::move(spare->CollectionManagerSaveData.Bugs);
        for (auto it = stamped.begin(); it != stamped.end(); ++it)
            if (it->record.lock().get() == spare.get()) {
                stamps = std::move(it->stamps);
                stamped.erase(it);
                break;
            }
    }
    std::shared_ptr<const MainSaveData> snapshot =
        std::make_shared<MainSaveData>(BuildMainSaveFile(std::move(reuse), &stamps));
    stamped.push_back({snapshot, std::move(stamps)});
    ++S().snapshots;
    Writer().Dispose(std::exchange(S().mainSaveData, snapshot));

    std::vector<std::string> files{std::string(MAIN_SAVE_FILE)};
    if (shouldBackup) files.emplace_back(BACKUP_SAVE_FILE);
    Hooks& hooks = S().hooks;
    if (hooks.rollingWrittenAt != hooks.sceneLoads) {
        hooks.rollingWrittenAt = hooks.sceneLoads;
        files.emplace_back(ROLLING_SAVE_FILE);
    }

    if (DataCenter::IsWebStore()) {
        // The preference store belongs to the main thread.
        const std::string encrypted = SaveWriter::Encode(*snapshot, DataCenter::EncryptKey());
        bool ok = !encrypted.empty();
        for (const std::string& file : files) ok = DataCenter::SaveFileData(file, encrypted, false) && ok;
        if (ok) SaveWriter::RunDurableSaveHook(*snapshot);
        if (ok && durable && DurableSaveWritten()) DurableSaveWritten()();
        return ok;
    }
    Writer().Submit({snapshot, engine::DataDir::storage(), DataCenter::EncryptKey(), std::move(files), durable});
    return !Writer().LastWriteFailed();
}

bool SaveManager::WriteRecordNow(const MainSaveData& record) {
    if (!S().writesBlockedBy.empty()) return false;
    const std::string encrypted = SaveWriter::Encode(record, DataCenter::EncryptKey());
    if (encrypted.empty()) {
        Log::Error("保存失败: 无法加密存档");
        return false;
    }
    return DataCenter::SaveFileData(MAIN_SAVE_FILE, encrypted, false);
}

void SaveManager::Flush() {
    Writer().Flush();
    SavePending();
    Writer().Flush();
    PollWriter();
}

void SaveManager::PollWriter() {
    const std::vector<std::string> failures = Writer().TakeFailures();
    for (const std::string& failure : failures) Log::Error("保存失败: " + failure);
    S().failedWrites += static_cast<int>(failures.size());
    // Durable saves that reached their files since the last look are announced once each.
    const int durableWrites = Writer().DurableWrites();
    const int announced = std::exchange(S().durableWritesSeen, durableWrites);
    if (DurableSaveWritten())
        for (int i = announced; i < durableWrites; ++i) DurableSaveWritten()();
    // The player is told when saving stops working, and again only when the reason changes;
    // the first save that works clears it.
    const bool lastFailed = Writer().LastWriteFailed();
    ESaveTrouble trouble = S().trouble;
    if (!failures.empty() && lastFailed) trouble = TroubleOf(Writer().LastErrorCode());
    else if (!lastFailed) trouble = ESaveTrouble::None;
    if (trouble == S().trouble) return;
    S().trouble = trouble;
    S().troubleNoticePending = trouble != ESaveTrouble::None;
    if (trouble != ESaveTrouble::None) Log::Warning(std::string("保存已停止工作: ") + TroubleText(trouble));
    else Log::Info("保存已恢复正常");
}

ESaveTrouble SaveManager::SaveTrouble() { return S().trouble; }

bool SaveManager::TakeSaveTroubleNotice() { return std::exchange(S().troubleNoticePending, false); }

int SaveManager::FailedWrites() { return S().failedWrites; }

const std::string& SaveManager::WritesBlockedBy() { return S().writesBlockedBy; }

bool SaveManager::LastWriteFailed() { return Writer().LastWriteFailed(); }

void SaveManager::ResetMainSave() {
    Flush();
    CopyDefaultSave();
    S().mainSaveData = std::make_shared<MainSaveData>(S().defaultSave);
    // Every part is read back, the season ladder and the platform rewards included, so that a
    // save written before the application quits cannot put the old ladder back. The record
    // stays alive while they read it, even if one of them saves.
    const std::shared_ptr<const MainSaveData> reading = S().mainSaveData;
    LoadManagers();
}

bool SaveManager::ReplaceMainSave(MainSaveData record) {
    Flush();
    if (!S().writesBlockedBy.empty()) return false;
    S().mainSaveData = std::make_shared<MainSaveData>(std::move(record));
    const std::shared_ptr<const MainSaveData> reading = S().mainSaveData;
    const bool written = WriteRecordNow(*reading);
    Log::Info("ReplaceMainSave " + Describe(*reading) + (written ? "" : " (not written)"));
    LoadManagers();
    return written;
}

int SaveManager::GetDefaultDailySouvenirsWatchTimes() {
    const ConfigManager* tables = ConfigManager::single();
    return tables ? tables->GameConfig().DailySouvenirsWatchTimes : 0;
}

ESaveRecoveryNotice SaveManager::TakeRecoveryNotice() {
    ESaveRecoveryNotice notice = S().recoveryNotice;
    S().recoveryNotice = ESaveRecoveryNotice::None;
    return notice;
}

std::string SaveManager::Describe(const MainSaveData& record) {
    return "MainSaveData(Version=" + record.Version +
           ", Bugs=" + std::to_string(record.CollectionManagerSaveData.Bugs.size()) +
           ", Day=" + std::to_string(record.PlayerSaveData.Day) + ")";
}

void SaveManager::ResetState() {
    // Saves of the ending process land in its own directory before anything else starts. A
    // change still waiting is dropped: the other parts of the state may be reset already.
    S().dirty = false;
    Flush();
    const int durableWrites = S().durableWritesSeen;
    S() = State{};
    S().durableWritesSeen = durableWrites;  // the writer's count goes on across resets
}
