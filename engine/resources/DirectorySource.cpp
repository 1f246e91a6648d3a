/*
 * Serves resources from files below one root directory. Read first checks the path's text, then
 * tries the file by its exact name and then with ".txt" appended. Nothing is cached, so a changed
 * file shows up on the next read. A refused path and a missing file both come back as nullopt.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A resource path is relative and stays inside the asset directory.
bool IsConfinedPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    std::size_t start = 0;
    // The <= also visits the empty part after a trailing separator. Only whole parts count:
    // "a/../b" is refused, "a..b" passes.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    // The / of fs::path drops the left side when the right side is absolute, as "C:/x" is on
    // Windows, so the root would be lost.
    return path.find(':') == std::string_view::npos;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // One read of the whole size (pictures run to megabytes); a file that grows meanwhile is
    // read on to its end.
    std::string bytes(static_cast<std::size_t>(fs::file_size(file, ec)), '\0');
    if (ec) bytes.clear();
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    // Reading exactly the expected size doesn't set eof, so an unchanged file comes through here
    // too and appends nothing.
    if (!in.eof()) {
        std::ostringstream rest;
        rest << in.rdbuf();
        if (in.bad()) return std::nullopt;
        bytes += std::move(rest).str();
    }
    return bytes;
}

class DirectorySource : public ResourceSource {
public:
    explicit DirectorySource(std::string root) : _root(std::move(root)) {}

    std::optional<std::string> Read(std::string_view path) const override {
        if (!IsConfinedPath(path)) return std::nullopt;
        fs::path file = _root / fs::path(std::string(path));
        if (auto bytes = ReadWholeFile(file)) return bytes;
        fs::path withExtension = file;
        // Appended, not replaced: "a.json" becomes "a.json.txt".
        withExtension += ".txt";
        return ReadWholeFile(withExtension);
    }

private:
    fs::path _root;
};

}  // namespace

std::unique_ptr<ResourceSource> MakeDirectorySource(std::string root) {
    return std::make_unique<DirectorySource>(std::move(root));
}

}  // namespace engine
