#pragma once
// Resources held in memory, for tests and fixtures. Paths are stored as given; a lookup finds a
// path exactly, or with ".txt" added, as the directory source does.
#include <map>
#include <string>

#include "engine/resources/Resources.h"

namespace engine {

class MemorySource : public ResourceSource {
public:
    MemorySource() = default;
    explicit MemorySource(std::map<std::string, std::string, std::less<>> files) : _files(std::move(files)) {}

    void Add(std::string path, std::string bytes) { _files[std::move(path)] = std::move(bytes); }
    void Remove(std::string_view path);
    std::optional<std::string> Read(std::string_view path) const override;
    // How many reads were answered, found or not (tests check that something is read once).
    int readCount() const { return _reads; }

private:
    std::map<std::string, std::string, std::less<>> _files;
    mutable int _reads = 0;
};

}  // namespace engine
