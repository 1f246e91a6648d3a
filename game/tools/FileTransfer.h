#pragma once
// Copying and downloading files. Downloads go through the game's HTTP client (http and https
// only) and are written atomically: the bytes land in a temporary file beside the destination,
// which is renamed over it only when complete, so a failed or cut download never leaves a part
// file under the destination's name.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Coroutine.h"

namespace TarrowmillGame::Tools {

class FileTransfer {
public:
    static bool CopyFileSync(const std::string& sourcePath, const std::string& destPath);
    // Blocks the calling thread until the download ends (checks every 100 ms). Skips an existing
    // non-empty destination. It writes to the game log, which belongs to the main thread.
    static bool DownloadFileSync(const std::string& sourceUrl, const std::string& destPath);
    // A routine to run with StartCoroutine: resumes in a later frame when the download ends and
    // calls callback(true, destination) or callback(false, error text). Skips any existing
    // destination. Stopping the routine cancels the download.
    static engine::Coroutine DownloadFileAsync(std::string sourceUrl, std::string destPath,
                                               std::function<void(bool, const std::string&)> callback);
    // "file://" + the shipped read-only files' directory + "/" + relativePath, with "\" as "/".
    // A path that would leave that directory (absolute, or climbing with "..") gives an empty
    // text and an error line.
    static std::string GetStreamingAssetsURL(const std::string& relativePath);

    // `relativePath` inside `directory`, or nothing when it is absolute or climbs out of it.
    static std::optional<std::string> ResolveInside(const std::string& directory, const std::string& relativePath);

    // Settings: the directory of shipped read-only files (default: the packed asset directory)
    // and the time limit of one download in seconds.
    static void SetStreamingAssetsPath(std::string path);
    static std::string StreamingAssetsPath();
    static void SetDownloadTimeoutSeconds(int seconds);
    static int DownloadTimeoutSeconds();
};

}  // namespace TarrowmillGame::Tools
