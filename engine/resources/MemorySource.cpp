/*
 * Answers reads from an ordered map and counts each one before looking, so a miss counts too; the
 * string returned is a copy that outlives a later Remove.
 */
#include "engine/resources/MemorySource.h"

namespace engine {

void MemorySource::Remove(std::string_view path) {
    auto it = _files.find(path);
    if (it != _files.end()) _files.erase(it);
}

std::optional<std::string> MemorySource::Read(std::string_view path) const {
    ++_reads;
    if (auto it = _files.find(path); it != _files.end()) return it->second;
    std::string withExtension(path);
    withExtension += ".txt";
    if (auto it = _files.find(withExtension); it != _files.end()) return it->second;
    return std::nullopt;
}

}  // namespace engine
