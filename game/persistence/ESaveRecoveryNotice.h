#pragma once
// What the main menu must tell the player after a main save that could not be read.
enum class ESaveRecoveryNotice {
    None = 0,
    RestoredFromBackup = 1,  // the main save was damaged; the last new-day backup was loaded
    CouldNotRead = 2,        // neither save could be read; a new game started (files kept aside)
    CannotWrite = 3,         // the data directory cannot be written: progress is not being saved
};
