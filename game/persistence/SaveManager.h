#pragma once
// Keeper of the main save record. Loading reads the main save file, decrypts and parses it;
// saving asks every manager for its part, in a fixed order, and writes the whole record.
//
// A main save that cannot be read (not Base64, wrong key, damaged, not a save record, a section
// missing) is moved aside under a new name, never deleted or overwritten; the game then loads the
// newest readable copy (the rolling copy written once per scene, or the new-day backup), else the
// default save, and keeps a notice for the main menu to show once. A save that reads but holds
// impossible values is repaired on load; the file as it was is kept aside first.
//
// Saving takes a snapshot of the managers on the main thread; a background writer encodes,
// encrypts and writes it (SaveWriter). Flush() waits for it; loads and resets flush first.
//
// When to save is decided here, once a frame: a change marks the state dirty
// (SaveRequest::MarkDirty, game/persistence/SaveRequest.h) and the end of the frame (the draw
// phase) turns the mark into one snapshot. The save points take theirs at once with SaveMain:
// the scene change, the quit, an end signal, a lost display. Flush() takes a waiting one first.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/SingletonMultiScene.h"
#include "game/persistence/ESaveRecoveryNotice.h"
#include "game/persistence/SaveRequest.h"

struct MainSaveData;  // the save record: game/persistence/MainSaveData.h
struct BugSaveData;
struct BugSaveStamp;

class SaveManager : public SingletonMultiScene<SaveManager> {
public:
    static constexpr std::string_view MAIN_SAVE_FILE = "Release202500701_mainsavedata";
    static constexpr std::string_view BACKUP_SAVE_FILE = "Release202500701_backupsavedata";
    // A second copy, written by the first save after every scene change.
    static constexpr std::string_view ROLLING_SAVE_FILE = "Release202500701_rollingsavedata";
    static constexpr std::string_view FIRST_TIME_KEY = "FirstTime";
    static constexpr std::string_view VERSION = "Release1";

    // Loads the main save into the current record, then calls `success` (the scenes pass
    // LoadManagers). No save is written while the managers read their parts.
    static void LoadMainSave(const std::function<void()>& success = {});
    // Builds the record from the managers and hands it to the background writer; with
    // shouldBackup the backup gets it too. False when nothing is written (no save has been loaded
    // in this process yet: writing then would put empty managers over the player's progress) or
    // when the last write failed.
    // A save point: the snapshot is taken now (with any change marked dirty) and counts as
    // durable.
    static bool SaveMain(bool shouldBackup);
    // The frame's decision: a snapshot when a change marked the state dirty since the last one
    // (durable when one of them was), else nothing. While the writer is still writing, the mark
    // waits for a later frame (the newest state is written next either way). True when a
    // snapshot was handed over.
    static bool SavePending();
    // Snapshots taken in this process since the last reset (tests count them).
    static int SnapshotsTaken();
    // Called on the main thread (at the next frame's start, or in Flush) each time a durable
    // save has been written to every file it asked for: a purchase, a catch, a reward, a save
    // point. One hook (null removes it); it survives engine resets. An upload of the save goes
    // here.
    static void SetDurableSaveWritten(std::function<void()> hook);
    // The parts of the save, in their one order: `prepare` fills a record (with `bugStamps`, the
    // record's bug list is one an earlier snapshot filled), `load` has every part read the current
    // record back. Handed over by the game state (game/state/SaveSections), which knows the parts;
    // the save knows none of them. Wiring: it survives engine resets.
    struct Sections {
        std::function<void(MainSaveData& record, std::vector<BugSaveStamp>* bugStamps)> prepare;
        std::function<void()> load;
    };
    static void SetSections(Sections sections);
    // Waits until every save asked for so far is on disk, then reports any failure in the log.
    static void Flush();
    // Reports the writer's failures in the log (each frame does this on its own).
    static void PollWriter();
    // The last write of the save went wrong (full disk, directory not writable).
    static bool LastWriteFailed();
    // Why saves are failing now (None when the last one worked), and whether the player has not
    // been told about that reason yet (taking it marks it told).
    static ESaveTrouble SaveTrouble();
    static bool TakeSaveTroubleNotice();
    // How many file writes of the save failed in this process so far.
    static int FailedWrites();
    // Not empty when a save file may not be read: this run writes no save (the reason).
    static const std::string& WritesBlockedBy();
    // Replaces the save by the default save and makes the managers read it.
    static void ResetMainSave();
    // Replaces the save by `record` (a save the player chose from the cloud): written to the main
    // file, then every manager reads it. False when it could not be written (it is still loaded).
    static bool ReplaceMainSave(MainSaveData record);

    // Every manager reads its part of the current record, in the fixed order: settings, player
    // data, bug registry, collection, tournament, season ladder, tutorial, platform rewards.
    static void LoadManagers();
    // The record built from the managers, in the same order (a snapshot: its own lists).
    static MainSaveData BuildMainSaveFile();

    static bool IsSaveLoaded();
    static MainSaveData GetMainSaveData();
    // The record the managers read from at load time; valid until the next save, load or reset.
    static const MainSaveData& CurrentSaveData();

    // The default save (the scene's data asset); DefaultSave::SaveData() unless replaced.
    static const MainSaveData& DefaultSaveData();
    static void SetDefaultSave(MainSaveData save);

    // What the player must be told about the last load, until the menu takes it.
    static ESaveRecoveryNotice PendingRecoveryNotice();
    static ESaveRecoveryNotice TakeRecoveryNotice();
    // Sets the notice (the program does when the data directory cannot be written).
    static void SetRecoveryNotice(ESaveRecoveryNotice notice);

    static int GetDefaultDailySouvenirsWatchTimes();

    // Back to the state of a new process (tests).
    static void ResetState();


private:
    static MainSaveData BuildMainSaveFile(std::vector<BugSaveData> reuse, std::vector<BugSaveStamp>* stamps);
    static bool TakeSnapshot(bool shouldBackup, bool durable);
    static void CopyDefaultSave();
    // Writes a record to the files now, on the main thread (recovery, repair).
    static bool WriteRecordNow(const MainSaveData& record);
    // Reads, decrypts and parses a save file; the reason in `error` when it does not read.
    // CannotRead: the file is there but may not be read (permissions, an I/O error), which says
    // nothing about its content; Damaged: it was read and is no save (or is not a regular file,
    // or is larger than any save).
    enum class ReadOutcome { Read, Missing, CannotRead, Damaged };
    static ReadOutcome TryReadSave(std::string_view fileName, MainSaveData& out, std::string& error);
    static MainSaveData Recover();
    static void RepairLoaded(MainSaveData& record);
    static void KeepAside(std::string_view fileName);
    static std::string Describe(const MainSaveData& record);
};
