#pragma once
// One copy of the game per data directory: the running copy holds an exclusive lock (flock) on
// the file "bugsummer.lock" there, so a second copy on the same saves is told they are in use
// instead of silently writing over the first one's progress. The lock goes with the process
// (closed, ended or killed), so a crash never leaves it behind.
#include <filesystem>
#include <string>

namespace engine {

class DataDirLock {
public:
    static constexpr const char* kFileName = "bugsummer.lock";
    enum class Result {
        Held,         // this process holds it now
        InUse,        // another process holds it
        Unavailable,  // no lock file could be made (a directory that cannot be written)
    };

    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(DataDirLock&& other) noexcept;
    DataDirLock& operator=(DataDirLock&& other) noexcept;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // Creates the directory when missing. `error` says why for InUse and Unavailable.
    Result Acquire(const std::filesystem::path& directory, std::string& error);
    void Release();
    bool held() const { return _fd >= 0; }

private:
    int _fd = -1;
};

}  // namespace engine
