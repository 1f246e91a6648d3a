#pragma once
// Read-only game resources (packed tables, fonts, pictures) addressed by resource path, e.g.
// "ConfigV2/<digest>". One interface for the desktop build (a packed asset directory) and for
// a later web build (a preloaded archive).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ResourceSource {
public:
    virtual ~ResourceSource() = default;
    // The bytes of the resource at `path`; a path names a file without its extension, so
    // "ConfigV2/abc" finds "ConfigV2/abc.txt" or "ConfigV2/abc". Nothing when absent.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
};

// A source rooted at a directory on disk.
std::unique_ptr<ResourceSource> MakeDirectorySource(std::string root);
// A source holding resources in memory (tests, fixtures).
class MemorySource;

class Resources {
public:
    // The process-wide source. Defaults to the packed asset directory next to the executable.
    static const ResourceSource& Source();
    static void SetSource(std::unique_ptr<ResourceSource> source);
    static std::optional<std::string> LoadText(std::string_view path) { return Source().Read(path); }
};

}  // namespace engine
