/*
 * Outside the web build, holds an exclusive flock for as long as the object's descriptor stays
 * open. Acquire stores the descriptor only once the lock is taken; Release, the destructor and
 * move assignment close it. A move leaves -1 behind, so a single object closes each descriptor.
 */
#include "engine/storage/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {

DataDirLock::~DataDirLock() { Release(); }

DataDirLock::DataDirLock(DataDirLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    if (this != &other) {
        Release();
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

void DataDirLock::Release() {
    if (_fd < 0) return;
    ::close(_fd);  // closing the descriptor releases the lock
    _fd = -1;
}

DataDirLock::Result DataDirLock::Acquire(const std::filesystem::path& directory, std::string& error) {
    // A lock already held is given up first, so after a failed call the object holds nothing.
    Release();
#ifdef __EMSCRIPTEN__
    // One page, one in-memory folder: the browser's tabs are kept apart by the page itself.
    (void)directory;
    (void)error;
    return Result::Held;
#else
    std::error_code ec;
    // The result is not checked here: without the directory, the open below fails and reports why.
    std::filesystem::create_directories(directory, ec);
    const std::filesystem::path path = directory / kFileName;
    // O_CLOEXEC matters for the lock: a program started with exec would otherwise inherit the
    // descriptor and keep it held.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::generic_category().message(errno);
        return Result::Unavailable;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Saved because close may overwrite errno.
        const int code = errno;
        ::close(fd);
        if (code == EWOULDBLOCK) {
            error = "the saves in " + directory.string() + " are in use by another copy of the game";
            return Result::InUse;
        }
        error = "cannot lock " + path.string() + ": " + std::generic_category().message(code);
        return Result::Unavailable;
    }
    _fd = fd;
    return Result::Held;
#endif
}

}  // namespace engine
