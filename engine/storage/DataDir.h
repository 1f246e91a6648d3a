#pragma once
// Where the game keeps what must outlive the process: the save files and the preference store.
// By default the XDG data directory ($XDG_DATA_HOME, else ~/.local/share) + "/BugSummer";
// the command line's --data-dir replaces it. The directory is created when first written to.
#include <filesystem>
#include <string>

#include "engine/storage/Storage.h"

namespace engine {

class DataDir {
public:
    // The directory in use: the one set by SetPath, else Default().
    static std::filesystem::path Path();
    // The XDG default, read from the environment at each call.
    static std::filesystem::path Default();
    // Relative paths are made absolute at once, so a later change of the working directory
    // does not move the saves.
    static void SetPath(const std::filesystem::path& directory);
    static void ResetToDefault();
    // Creates the directory (and its parents) if missing; false and an error line on failure.
    static bool Ensure();
    // Whether files can be written there: creates the directory and writes and removes a probe
    // file. False with the reason in `error` (no log line).
    static bool CheckWritable(std::string& error);
    // Storage over the directory in use.
    static Storage storage();
};

}  // namespace engine
