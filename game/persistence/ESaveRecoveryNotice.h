#pragma once
// What the main menu must tell the player about the save at start, and what a running game
// must tell when saving stops working. Each has its own text in the language table.
enum class ESaveRecoveryNotice {
    None = 0,
    RestoredFromBackup = 1,  // the main save was damaged; the newest readable copy was loaded
    CouldNotRead = 2,        // no save could be read; a new game started (files kept aside)
    CannotWrite = 3,         // the data directory cannot be written: progress is not being saved
    CannotReadSave = 4,      // a save file may not be read (permissions): left untouched, no saving
};

// The language-table key of a start notice ("" for None).
inline const char* SaveNoticeKey(ESaveRecoveryNotice notice) {
    switch (notice) {
        case ESaveRecoveryNotice::None: return "";
        case ESaveRecoveryNotice::RestoredFromBackup: return "ui_save_restored_backup";
        case ESaveRecoveryNotice::CouldNotRead: return "ui_save_restored_new";
        case ESaveRecoveryNotice::CannotWrite: return "ui_save_cannot_write";
        case ESaveRecoveryNotice::CannotReadSave: return "ui_save_cannot_read";
    }
    return "";
}

// Why saves are failing while the game runs.
enum class ESaveTrouble {
    None = 0,
    DiskFull = 1,      // no space left (or the quota is used up)
    NoPermission = 2,  // the folder or the file may not be written, or is read-only
    Failed = 3,        // any other failure (an I/O error)
};

// The language-table key of the notice that saving stopped working ("" for None).
inline const char* SaveTroubleKey(ESaveTrouble trouble) {
    switch (trouble) {
        case ESaveTrouble::None: return "";
        case ESaveTrouble::DiskFull: return "ui_save_failing_disk_full";
        case ESaveTrouble::NoPermission: return "ui_save_failing_permission";
        case ESaveTrouble::Failed: return "ui_save_failing_other";
    }
    return "";
}
