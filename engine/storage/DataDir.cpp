/*
 * Chooses the directory for saved data and hands out Storage objects over it. An override held in
 * a function-local static wins; without one the environment is consulted again at each call. A
 * Storage keeps the path it was built with, so SetPath affects only those made afterwards.
 */
#include "engine/storage/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path>& Override() {
    static std::optional<fs::path> path;
    return path;
}

std::optional<fs::path> HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return fs::path(home);
    // No HOME (a service account, a stripped environment): ask the user database.
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    // getpwuid_r also returns 0 when the user has no entry, leaving found null, so both are
    // checked.
    if (getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0') {
        // The entry's strings live in buffer, so they are copied into a path before it goes out of
        // scope.
        return fs::path(found->pw_dir);
    }
    return std::nullopt;
}

}  // namespace

fs::path DataDir::Default() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return fs::path(xdg) / "BugSummer";
    }
    if (const auto home = HomeDirectory()) return *home / ".local" / "share" / "BugSummer";
    std::error_code ec;
    // On failure this is empty, and the result is the relative path "BugSummer".
    fs::path here = fs::current_path(ec);
    Log::Warning("No home directory found; keeping game data in " + (here / "BugSummer").string());
    return here / "BugSummer";
}

fs::path DataDir::Path() { return Override() ? *Override() : Default(); }

void DataDir::SetPath(const fs::path& directory) {
    std::error_code ec;
    fs::path absolute = fs::absolute(directory, ec);
    // lexically_normal edits only the text: /a/../b becomes /b without a look at the disk.
    Override() = (ec ? directory : absolute).lexically_normal();
}

void DataDir::ResetToDefault() { Override().reset(); }

bool DataDir::Ensure() {
    const fs::path path = Path();
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path)) {
        Log::Error("Cannot create the data directory " + path.string() + ": " +
                   (ec ? ec.message() : std::string("not a directory")));
        return false;
    }
    return true;
}

bool DataDir::CheckWritable(std::string& error) {
    const Storage store = storage();
    // The process id keeps the probes of two running copies apart.
    const std::string probe = ".write-check-" + std::to_string(::getpid());
    if (!store.WriteAll(probe, "ok\n", error)) return false;
    ::unlink((store.directory() / probe).c_str());
    return true;
}

Storage DataDir::storage() { return Storage(Path()); }

}  // namespace engine
