/*
 * Reads, writes, renames and deletes files in one directory. A write goes to a temporary file that
 * is synced, closed and then renamed over the target, and the directory is synced last; renaming
 * before the sync could leave an incomplete file under the real name after a crash. Names given by
 * callers pass IsValidName before they become paths. The injected failures and the sync listener
 * are process-wide and shared by all Storage objects, whose own state is just the directory.
 */
#include "engine/storage/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <charconv>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Read by the save writer's thread too.
std::atomic<Storage::WriteStep>& InjectedFailure() {
    static std::atomic<Storage::WriteStep> step{Storage::WriteStep::None};
    return step;
}

bool ShouldFail(Storage::WriteStep step) { return InjectedFailure().load() == step; }

// Errno values that Read should pretend to get, by file name. std::less<> lets find() take a
// string_view without building a string.
struct ReadFailures {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> errors;
};
ReadFailures& InjectedReadFailures() {
    static ReadFailures failures;
    return failures;
}
int InjectedReadFailure(std::string_view name) {
    ReadFailures& failures = InjectedReadFailures();
    std::lock_guard lock(failures.mutex);
    if (failures.errors.empty()) return 0;
    const auto it = failures.errors.find(name);
    return it == failures.errors.end() ? 0 : it->second;
}

std::string Quote(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// Closes a descriptor when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(int fd) : _fd(fd) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    void Reset(int fd) {
        Close();
        _fd = fd;
    }
    int get() const { return _fd; }
    explicit operator bool() const { return _fd >= 0; }
    // The error of close() itself matters for a write: it may be the first sign of a full disk.
    int Close() {
        if (_fd < 0) return 0;
        const int result = ::close(_fd);
        // Cleared whatever close returned: on Linux the descriptor is gone even after an error,
        // and closing the number again could hit a file opened since.
        _fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int _fd;
};

// Returns 0 or an errno value. write may take fewer bytes than asked, so the loop moves on by what
// was taken: if 6 of 10 bytes go out, the next pass offers the other 4. After EINTR nothing was
// taken and the same range is offered again.
int WriteFully(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

// Renames without ever replacing the target. Returns 0 or an errno value (EEXIST when taken).
int RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // These three are taken to mean that the flag is not supported, which leads to the hard link
    // below. Other errors, EEXIST among them, are final answers.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
#endif
    // A hard link fails when the target exists, which gives the same guarantee.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    // Linux reports EPERM on a file system without hard links, so it does not end the attempt.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
    // Last resort on file systems without hard links: look, then rename.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

Storage::SyncListener& Listener() {
    static Storage::SyncListener listener;
    return listener;
}

// Makes a finished rename or delete durable: a file's own fsync does not cover its entry in the
// directory. The inner scope closes the descriptor before the listener runs, and the listener is
// told even when the directory could not be opened.
void SyncDirectory(const fs::path& directory) {
    {
        FileHandle dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // Some file systems cannot sync a directory; the rename itself has happened either way.
        if (dir) ::fsync(dir.get());
    }
    if (Listener()) Listener()(directory);
}

// Eight digits, a dash and six digits, in local time. Two calls within a second give the same
// text, which is why CopyAside and MoveAside can add a number.
std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// For "save.json", process 412 and counter 3 this gives ".save.json.tmp-412-3".
// RemoveStaleTemporaries takes the same form apart, so the two must change together.
std::string TemporaryName(std::string_view name, long pid, unsigned n) {
    return "." + std::string(name) + ".tmp-" + std::to_string(pid) + "-" + std::to_string(n);
}

}  // namespace

Storage::Storage(std::filesystem::path directory) : _directory(std::move(directory)) {}

bool Storage::IsValidName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // No separators of any platform, so a name means the same file everywhere.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::filesystem::path> Storage::PathOf(std::string_view name) const {
    if (!IsValidName(name)) {
        Log::Error("Refused storage file name " + Quote(name) + ": only plain names inside the data directory");
        return std::nullopt;
    }
    return _directory / fs::path(std::string(name));
}

Storage::ReadResult Storage::Read(std::string_view name, std::uint64_t maxBytes) const {
    using Status = ReadResult::Status;
    ReadResult result;
    // Drops what was read so far, so a failed result carries no partial contents.
    const auto fail = [&](Status status, std::string error) {
        result.status = status;
        result.error = std::move(error);
        result.contents.clear();
        return std::move(result);
    };
    const auto path = PathOf(name);
    if (!path) return fail(Status::Failed, "not a plain file name: " + Quote(name));
    const std::string where = path->string();
    int openError = 0;
    FileHandle file(-1);
    if (const auto injected = InjectedReadFailure(name)) {
        // An injected error joins the path of a real failed open and is sorted into a status by
        // the same rules.
        openError = injected;
    } else {
        // Non-blocking: opening a FIFO for reading would otherwise wait for a writer forever.
        file.Reset(::open(path->c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!file) openError = errno;
    }
    if (openError != 0) {
        if (openError == ENOENT) return fail(Status::Missing, {});
        // On Linux a socket fails to open with ENXIO, while a directory opens for reading without
        // complaint and is caught by the S_ISREG test below.
        const Status status = openError == EACCES || openError == EPERM ? Status::Denied
                              : openError == EISDIR || openError == ENXIO ? Status::NotRegular
                                                                          : Status::Failed;
        return fail(status, "cannot open " + where + ": " + ErrnoText(openError));
    }
    struct stat info{};
    if (::fstat(file.get(), &info) != 0) return fail(Status::Failed, "cannot read " + where + ": " + ErrnoText(errno));
    if (!S_ISREG(info.st_mode)) return fail(Status::NotRegular, "cannot read " + where + ": not a regular file");
    const auto tooLarge = [&](std::uint64_t size) {
        return fail(Status::TooLarge, "cannot read " + where + ": " + std::to_string(size) +
                                          " bytes, more than any file of the game (" + std::to_string(maxBytes) + ")");
    };
    // Checked before the reserve, so an oversized file costs no memory. A file of exactly maxBytes
    // is accepted.
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return tooLarge(static_cast<std::uint64_t>(info.st_size));
    // The size only sets the reservation; the loop reads until read() returns 0, so a file that
    // shrinks or grows meanwhile is still read to its end, within the cap.
    if (info.st_size > 0) result.contents.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return fail(Status::Failed, "cannot read " + where + ": " + ErrnoText(errno));
        }
        // A file that grows while it is read is held to the cap as well.
        if (result.contents.size() + static_cast<std::size_t>(n) > maxBytes)
            return tooLarge(result.contents.size() + static_cast<std::size_t>(n));
        result.contents.append(buffer, static_cast<std::size_t>(n));
    }
    result.status = Status::Read;
    return result;
}

std::optional<std::string> Storage::ReadAll(std::string_view name) const {
    ReadResult read = Read(name);
    if (read.ok()) return std::move(read.contents);
    // A missing file and a failed read both give nullopt, and only the failure is logged. A caller
    // that must tell them apart needs Read.
    if (read.status != ReadResult::Status::Missing) Log::Error(read.error);
    return std::nullopt;
}

bool Storage::WriteAll(std::string_view name, std::string_view bytes) const {
    // For a refused name PathOf logs and returns nullopt, so this is false. The overloads with an
    // error parameter put the reason there and leave the logging to the caller.
    if (!IsValidName(name)) return PathOf(name).has_value();  // logs the refusal
    std::string error;
    if (WriteAll(name, bytes, error)) return true;
    Log::Error(error);
    return false;
}

bool Storage::WriteAll(std::string_view name, std::string_view bytes, std::string& error) const {
    int code = 0;
    return WriteAll(name, bytes, error, code);
}

bool Storage::WriteAll(std::string_view name, std::string_view bytes, std::string& error, int& errorCode) const {
    errorCode = 0;
    if (!IsValidName(name)) {
        errorCode = EINVAL;
        error = "Refused storage file name " + Quote(name) + ": only plain names inside the data directory";
        return false;
    }
    const fs::path path = _directory / fs::path(std::string(name));
    {
        std::error_code ec;
        if (!fs::is_directory(_directory, ec)) {
            fs::create_directories(_directory, ec);
            if (ec || !fs::is_directory(_directory)) {
                errorCode = ec ? ec.value() : ENOTDIR;
                error = "Cannot create the data directory " + _directory.string() + " for " + Quote(name) + ": " +
                        (ec ? ec.message() : std::string("not a directory"));
                return false;
            }
        }
    }

    // An empty temp means there is no file of this call to remove. That matters after EEXIST,
    // where the name belongs to somebody else's file. The code arrives by value, so the unlink
    // cannot change what is reported.
    const auto fail = [&](std::string_view what, int code, const fs::path& temp) {
        if (!temp.empty()) ::unlink(temp.c_str());
        errorCode = code;
        error = "Cannot write " + path.string() + ": " + std::string(what) + ": " + ErrnoText(code);
        return false;
    };

    // The temporary file sits beside the target so that the final rename stays on one file
    // system and is atomic. A stale one left by a crashed run is skipped, never reused.
    static std::atomic<unsigned> counter{0};
    fs::path temp;
    FileHandle file(-1);
    // O_EXCL makes open fail on a name already taken, and the next pass tries a new counter value.
    // The counter is atomic, so threads writing the same name get different temporaries. After 100
    // taken names the write fails with EEXIST.
    for (int attempt = 0; attempt < 100 && !file; ++attempt) {
        temp = _directory / TemporaryName(name, ::getpid(), ++counter);
        if (ShouldFail(WriteStep::Create)) return fail("creating the temporary file", EACCES, {});
        file.Reset(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (!file && errno != EEXIST) return fail("creating the temporary file", errno, {});
    }
    if (!file) return fail("creating the temporary file", EEXIST, {});

    if (ShouldFail(WriteStep::Write)) {
        WriteFully(file.get(), bytes.substr(0, bytes.size() / 2));  // a half-written file, as a full disk leaves
        file.Close();
        return fail("writing", ENOSPC, temp);
    }
    if (const int code = WriteFully(file.get(), bytes)) {
        file.Close();
        return fail("writing", code, temp);
    }
    if (ShouldFail(WriteStep::Sync)) {
        file.Close();
        return fail("flushing to disk", EIO, temp);
    }
    if (::fsync(file.get()) != 0) {
        // Kept before Close(), which can change errno.
        const int code = errno;
        file.Close();
        return fail("flushing to disk", code, temp);
    }
    if (const int code = file.Close()) return fail("closing", code, temp);
    if (ShouldFail(WriteStep::Rename)) return fail("replacing the old file", EIO, temp);
    // The target is first touched here: a failure in an earlier step leaves the old contents as
    // they were, and whoever opens the path gets either the old file or the whole new one.
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("replacing the old file", errno, temp);
    SyncDirectory(_directory);
    return true;
}

std::optional<std::string> Storage::CopyAside(std::string_view name, std::string_view label) const {
    const auto bytes = ReadAll(name);
    if (!bytes) {
        Log::Error("Cannot keep a copy of " + Quote(name) + ": it cannot be read");
        return std::nullopt;
    }
    // With the label "old" a copy of "save.json" is called "save.json.old-" plus the stamp, then
    // the same with "-1" up to "-999" when names are taken. The original stays in place, unlike in
    // MoveAside.
    const std::string base = std::string(name) + "." + std::string(label) + "-" + LocalStamp();
    for (int n = 0; n < 1000; ++n) {
        const std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
        if (!IsValidName(candidate)) return std::nullopt;
        // WriteAll replaces an existing file, so a taken name has to be passed over before it is
        // called.
        if (Exists(candidate)) continue;
        if (!WriteAll(candidate, *bytes)) return std::nullopt;
        return candidate;
    }
    Log::Error("Cannot keep a copy of " + Quote(name) + ": too many copies already");
    return std::nullopt;
}

std::optional<fs::file_time_type> Storage::ModifiedTime(std::string_view name) const {
    // Checked directly instead of through PathOf, so a refused name gives nullopt without a log
    // line.
    if (!IsValidName(name)) return std::nullopt;
    std::error_code ec;
    const auto time = fs::last_write_time(_directory / fs::path(std::string(name)), ec);
    if (ec) return std::nullopt;
    return time;
}

std::vector<std::string> Storage::RemoveStaleTemporaries() const {
    std::vector<std::string> removed;
    std::error_code ec;
    fs::directory_iterator it(_directory, ec);
    if (ec) return removed;
    for (const fs::directory_entry& entry : it) {
        const std::string file = entry.path().filename().string();
        // "." + name + ".tmp-" + pid + "-" + n
        if (file.size() < 2 || file[0] != '.') continue;
        // The last ".tmp-" counts, since the name itself may contain one; a position below 2 would
        // mean an empty name. In ".save.json.tmp-412-3" it is at 10, the rest is "412-3" and the
        // dash is at 3, giving pid 412 and n 3.
        const auto tmp = file.rfind(".tmp-");
        if (tmp == std::string::npos || tmp < 2) continue;
        const std::string_view rest = std::string_view(file).substr(tmp + 5);
        const auto dash = rest.find('-');
        if (dash == std::string_view::npos || dash == 0 || dash + 1 >= rest.size()) continue;
        long pid = 0;
        unsigned long n = 0;
        const auto pidText = rest.substr(0, dash);
        const auto nText = rest.substr(dash + 1);
        auto [pidEnd, pidError] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
        auto [nEnd, nError] = std::from_chars(nText.data(), nText.data() + nText.size(), n);
        // Both numbers must use up their whole text, so "412x" or a number too large leaves the
        // file alone. A pid of 0 or below must not reach kill(), which would take it for a group
        // of processes. Signal 0 below delivers nothing and only asks whether the process exists;
        // EPERM means that it does, under another user.
        if (pidError != std::errc() || pidEnd != pidText.data() + pidText.size() || nError != std::errc() ||
            nEnd != nText.data() + nText.size() || pid <= 0)
            continue;
        // A writer that still runs (this process, or another game on the same directory) keeps its file.
        if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;
        if (!entry.is_regular_file(ec)) continue;
        // A file that cannot be removed is left out of the result without an error.
        if (::unlink(entry.path().c_str()) == 0) removed.push_back(file);
    }
    return removed;
}

bool Storage::Exists(std::string_view name) const {
    const auto path = PathOf(name);
    if (!path) return false;
    std::error_code ec;
    // A failed look-up also counts as not existing.
    return fs::exists(*path, ec);
}

bool Storage::Delete(std::string_view name) const {
    const auto path = PathOf(name);
    if (!path) return false;
    if (::unlink(path->c_str()) != 0) {
        // Returns before SyncDirectory, so the listener hears nothing of a delete that found no
        // file.
        if (errno == ENOENT) return true;  // nothing there, nothing changed
        Log::Error("Cannot delete " + path->string() + ": " + ErrnoText(errno));
        return false;
    }
    SyncDirectory(_directory);
    return true;
}

bool Storage::Rename(std::string_view from, std::string_view to) const {
    const auto source = PathOf(from);
    const auto target = PathOf(to);
    // Both names are resolved before this test, so two bad names give two log lines.
    if (!source || !target) return false;
    // A taken target is an error here, with the source left in place, whereas WriteAll replaces
    // its target.
    if (const int error = RenameNoReplace(*source, *target)) {
        Log::Error("Cannot rename " + source->string() + " to " + Quote(to) + ": " + ErrnoText(error));
        return false;
    }
    SyncDirectory(_directory);
    return true;
}

std::optional<std::string> Storage::MoveAside(std::string_view name) const { return MoveAside(name, LocalStamp()); }

std::optional<std::string> Storage::MoveAside(std::string_view name, std::string_view stamp) const {
    const auto source = PathOf(name);
    if (!source) return std::nullopt;
    // "save.json" with stamp "S" becomes "save.json.damaged-S", then "save.json.damaged-S-1" and
    // so on up to "-999".
    const std::string base = std::string(name) + ".damaged-" + std::string(stamp);
    for (int n = 0; n < 1000; ++n) {
        const std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
        const auto target = PathOf(candidate);
        if (!target) return std::nullopt;
        // The rename itself tests whether the name is free, so no Exists call comes first. EEXIST
        // moves on to the next number; any other error, such as a missing source, ends the search.
        const int error = RenameNoReplace(*source, *target);
        if (error == 0) {
            SyncDirectory(_directory);
            return candidate;
        }
        if (error != EEXIST) {
            Log::Error("Cannot move " + source->string() + " aside: " + ErrnoText(error));
            return std::nullopt;
        }
    }
    Log::Error("Cannot move " + source->string() + " aside: too many damaged copies already");
    return std::nullopt;
}

// Stays in force for writes through any Storage until another step is stored; WriteStep::None ends
// it.
void Storage::FailWritesAt(WriteStep step) { InjectedFailure().store(step); }

void Storage::FailReadsOf(std::string name, int error) {
    ReadFailures& failures = InjectedReadFailures();
    std::lock_guard lock(failures.mutex);
    // Zero ends the simulated failure for this name. With ENOENT, Read reports Missing, as it does
    // for a file that is really absent.
    if (error == 0) failures.errors.erase(name);
    else failures.errors[std::move(name)] = error;
}

// There is one listener at a time: a new one replaces the last, and an empty one turns the calls
// off.
void Storage::SetSyncListener(SyncListener listener) { Listener() = std::move(listener); }

}  // namespace engine
