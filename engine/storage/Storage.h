#pragma once
// Whole-file storage in one directory (normally the persistent data directory, see DataDir).
// Every operation takes a plain file name, never a path: a name with a directory separator, a
// "." or ".." name, or an absolute path is refused with an error line and nothing is touched.
// Nothing here throws; failures give false or nothing and an error line naming the file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Storage {
public:
    explicit Storage(std::filesystem::path directory);

    const std::filesystem::path& directory() const { return _directory; }

    // Files larger than this are nothing the game wrote: reading one would only exhaust memory.
    static constexpr std::uint64_t kMaxReadBytes = 64ull << 20;

    // What reading a file found. Only regular files are read, opened without blocking (a FIFO or
    // a device in place of a file never hangs the game), and never more than the cap.
    struct ReadResult {
        enum class Status {
            Read,        // `contents` holds the file
            Missing,     // no such file (an ordinary answer: no error line)
            Denied,      // the file is there but may not be read: it may be fine, keep it as it is
            NotRegular,  // a directory, FIFO, socket or device where a file belongs
            TooLarge,    // over the cap
            Failed,      // an I/O error
        };
        Status status = Status::Missing;
        std::string contents;
        std::string error;  // why, for a log line, when not Read or Missing
        bool ok() const { return status == Status::Read; }
    };
    ReadResult Read(std::string_view name, std::uint64_t maxBytes = kMaxReadBytes) const;

    // The file's contents; nothing when it does not exist (no error line: a missing file is an
    // ordinary answer, ask Exists to tell it apart) or cannot be read (error line).
    std::optional<std::string> ReadAll(std::string_view name) const;
    // Replaces the file atomically: the bytes go to a temporary file in the same directory, are
    // flushed to disk, then renamed over the old file. On failure the old file is left as it was.
    // Creates the directory when it is missing.
    bool WriteAll(std::string_view name, std::string_view bytes) const;
    // The same without a log line: on failure `error` says why. Safe on any thread (the log is
    // not), as long as no two threads write the same name.
    bool WriteAll(std::string_view name, std::string_view bytes, std::string& error) const;
    // The same, with the errno value of the failure in `code` (ENOSPC for a full disk).
    bool WriteAll(std::string_view name, std::string_view bytes, std::string& error, int& code) const;
    bool Exists(std::string_view name) const;
    // True when the file is gone afterwards (also when it never existed).
    bool Delete(std::string_view name) const;
    // Renames within the directory; refuses to replace an existing `to`.
    bool Rename(std::string_view from, std::string_view to) const;
    // Keeps a damaged file out of the way: renames it to name + ".damaged-<local time>" (with
    // "-1", "-2", ... appended if that exists already; nothing is ever overwritten) and gives the
    // new name.
    std::optional<std::string> MoveAside(std::string_view name) const;
    // The same with a given time stamp text, so that collisions can be arranged.
    std::optional<std::string> MoveAside(std::string_view name, std::string_view stamp) const;
    // Keeps a copy of a file as it is now under name + "." + label + "-<local time>" (numbered like
    // MoveAside when taken); the file itself stays. The new name, or nothing (error line).
    std::optional<std::string> CopyAside(std::string_view name, std::string_view label) const;
    // When the file was last written; nothing when it does not exist.
    std::optional<std::filesystem::file_time_type> ModifiedTime(std::string_view name) const;
    // Removes the temporary files that writes of a killed process left behind ("." + name +
    // ".tmp-<pid>-<n>" of a process that is not running any more). The names removed.
    std::vector<std::string> RemoveStaleTemporaries() const;

    // The full path of a file; nothing (and an error line) for a name that is not allowed.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;
    static bool IsValidName(std::string_view name);

    // Fault injection for tests: makes the next atomic writes fail at the given step, as a full
    // disk or a crash would. Reset with WriteStep::None.
    enum class WriteStep { None, Create, Write, Sync, Rename };
    static void FailWritesAt(WriteStep step);
    // Fault injection for tests (which may run as root, whom permissions do not stop): reads of
    // `name` fail with `error` (EACCES, EIO) as if open() had said so. 0 ends it.
    static void FailReadsOf(std::string name, int error);

    // Called with the directory each time a change to it has been made durable (after a write,
    // rename, move aside or delete), on the thread that made it. A file system that lives in
    // memory persists the directory then: the browser build writes it to IndexedDB. None by
    // default.
    using SyncListener = std::function<void(const std::filesystem::path& directory)>;
    static void SetSyncListener(SyncListener listener);

private:
    std::filesystem::path _directory;
};

}  // namespace engine
