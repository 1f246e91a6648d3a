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

// A source rooted at a directory on disk. Paths that would leave the directory (absolute paths,
// ".." segments) find nothing.
std::unique_ptr<ResourceSource> MakeDirectorySource(std::string root);
// A source holding resources in memory (tests, fixtures): see engine/resources/MemorySource.h.
class MemorySource;

class Resources {
public:
    // The process-wide source. Defaults to the packed asset directory (AssetDirectory()).
    static const ResourceSource& Source();
    static void SetSource(std::unique_ptr<ResourceSource> source);
    static std::optional<std::string> LoadText(std::string_view path) { return Source().Read(path); }

    // Where the packed assets are: the directory set by SetAssetDirectory (the program's
    // --assets option), else "assets" beside the executable, else "../assets" beside it, else
    // the build tree's asset folder. Changing it drops a default source already made.
    static std::string AssetDirectory();
    static void SetAssetDirectory(std::string dir);
    // Back to the default source and directory search (tests).
    static void Reset();
};

}  // namespace engine
