/*
 * Holds the process-wide choice of where resources are read from. Source() builds a directory
 * source on first use and keeps it in the one shared ResourceState; SetSource replaces it, while
 * Reset, or SetAssetDirectory for a default source, drops it so that the next Source() call builds
 * afresh. A reference from Source() dies with its source, so it must not be kept across those
 * calls.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <system_error>

#ifndef BUGSUMMER_ASSET_DIR
#define BUGSUMMER_ASSET_DIR "assets"
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ResourceState {
    std::unique_ptr<ResourceSource> source;
    bool sourceIsDefault = true;
    std::string assetDirectory;  // set by the program; empty: search
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

bool IsDirectory(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir, ec);
}

std::string SearchAssetDirectory() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path beside = exe.parent_path() / "assets";
        if (IsDirectory(beside)) return beside.string();
        // Covers a program in a build folder: /x/build/game finds /x/assets when /x/build/assets
        // doesn't exist.
        fs::path above = exe.parent_path().parent_path() / "assets";
        if (IsDirectory(above)) return above.string();
#ifdef BUGSUMMER_INSTALLED_ASSETS
        // An installed program: <prefix>/bin/bugsummer finds <prefix>/share/bugsummer/assets,
        // wherever the prefix was moved to.
        fs::path installed = (exe.parent_path() / BUGSUMMER_INSTALLED_ASSETS).lexically_normal();
        if (IsDirectory(installed)) return installed.string();
#endif
    }
    // Returned without checking that it exists, so a wrong directory shows up only as failed
    // reads.
    return BUGSUMMER_ASSET_DIR;
}

}  // namespace

const ResourceSource& Resources::Source() {
    ResourceState& state = State();
    if (!state.source) {
        state.source = MakeDirectorySource(AssetDirectory());
        state.sourceIsDefault = true;
    }
    return *state.source;
}

void Resources::SetSource(std::unique_ptr<ResourceSource> source) {
    ResourceState& state = State();
    // Null is accepted: the next Source() call then builds the default directory source.
    state.source = std::move(source);
    state.sourceIsDefault = false;
}

std::string Resources::AssetDirectory() {
    const ResourceState& state = State();
    return state.assetDirectory.empty() ? SearchAssetDirectory() : state.assetDirectory;
}

void Resources::SetAssetDirectory(std::string dir) {
    ResourceState& state = State();
    state.assetDirectory = std::move(dir);
    // A source given through SetSource stays in use; only the default one, tied to the old
    // directory, is dropped.
    if (state.sourceIsDefault) state.source.reset();
}

void Resources::Reset() {
    ResourceState& state = State();
    state.source.reset();
    state.sourceIsDefault = true;
    state.assetDirectory.clear();
}

}  // namespace engine
