/*
 * Copies local files, downloads over HTTP either blocking or as a coroutine, and turns relative
 * asset paths into file URLs. Copies and downloads are written under a temporary name beside the
 * destination and renamed into place once complete. The timeout and asset directory live in one
 * static state shared by all callers. URL building passes through ResolveInside, which refuses
 * paths leading out of the asset directory.
 */
#include "game/tools/FileTransfer.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;

namespace TarrowmillGame::Tools {

namespace {

// The settings (see the header).
struct State {
    std::string streamingAssetsPath;  // empty: the packed asset directory
    int downloadTimeoutSeconds = 120;
};

State& S() {
    // Constructed at first use, so it is ready even when called during the start-up of other
    // static objects.
    static State state;
    return state;
}

// Writes the bytes beside `dest` and renames them over it; the destination is either the old
// file or the whole new one. False and `error` on failure (the temporary file is removed).
bool WriteAtomically(const fs::path& dest, const std::string& bytes, std::string& error) {
    std::error_code ec;
    // A bare file name has no parent path and needs no directory.
    if (dest.has_parent_path() && !fs::exists(dest.parent_path(), ec)) {
        fs::create_directories(dest.parent_path(), ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    // In the destination's own directory, because a rename across file systems would fail; the
    // clock value keeps the names of separate writes apart.
    fs::path temp = dest;
    temp += ".part-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot create " + temp.string();
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // Checked after the flush, so an error that shows up only when buffered data goes out,
        // such as a full disk, is caught before the rename.
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            error = "cannot write " + temp.string();
            return false;
        }
    }
    fs::rename(temp, dest, ec);
    if (ec) {
        error = ec.message();
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

// Cancels the transfer when the routine ends early (stopped or its object destroyed).
struct TransferGuard {
    std::shared_ptr<engine::net::HttpTransfer> transfer;
    ~TransferGuard() {
        // Also runs when a suspended coroutine is destroyed, since its locals are destroyed with
        // it. A finished transfer is left alone.
        if (transfer && !transfer->Done()) transfer->Cancel();
    }
};

engine::net::HttpRequest GetRequest(const std::string& url) {
    engine::net::HttpRequest request;
    request.method = "GET";
    request.url = url;
    // Read when the request is built, so a later change of the setting affects only later
    // downloads.
    request.timeoutSeconds = S().downloadTimeoutSeconds;
    return request;
}

}  // namespace

// One error code runs through all the steps: each step starts only if the one before left it
// clear, and the final check reports whichever failed.
bool FileTransfer::CopyFileSync(const std::string& sourcePath, const std::string& destPath) {
    std::error_code ec;
    fs::path dest(destPath);
    if (dest.has_parent_path() && !fs::exists(dest.parent_path(), ec)) fs::create_directories(dest.parent_path(), ec);
    if (!ec) {
        // Copied beside the destination first, so a failed copy never leaves half a file there.
        fs::path temp = dest;
        temp += ".part-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
        fs::copy_file(sourcePath, temp, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::rename(temp, dest, ec);
        // The clean-up gets its own code so the error logged below remains the one that stopped
        // the copy.
        std::error_code ignored;
        if (ec) fs::remove(temp, ignored);
    }
    if (ec) {
        engine::Log::Error("❌ 复制文件失败: " + ec.message());
        return false;
    }
    engine::Log::Info("✅ 文件成功复制到: " + destPath);
    return true;
}

bool FileTransfer::DownloadFileSync(const std::string& sourceUrl, const std::string& destPath) {
    std::error_code ec;
    // Only a regular file with content counts as already downloaded; an empty one is fetched
    // again. The coroutine version skips any existing path.
    if (fs::is_regular_file(destPath, ec) && fs::file_size(destPath, ec) > 0 && !ec) {
        engine::Log::Info("⏩ 文件已存在，跳过: " + destPath);
        return true;
    }
    engine::Log::Info("开始下载文件: " + sourceUrl);
    // Blocks the calling thread until the transfer ends, polling every 100 ms, so completion may
    // be noticed up to that much late.
    TransferGuard guard{engine::net::DefaultHttpClient().Start(GetRequest(sourceUrl))};
    while (!guard.transfer->Done()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    engine::net::HttpResult result = guard.transfer->TakeResult();
    if (!result.ok) {
        engine::Log::Error("❌ 下载文件失败: " + result.error);
        return false;
    }
    engine::Log::Info("=====DownloadFileSync下载完成");
    std::string error;
    if (WriteAtomically(destPath, result.body, error)) {
        engine::Log::Info("✅ 文件已复制到: " + destPath);
        return true;
    }
    engine::Log::Error("❌ 文件传输失败: " + error);
    if (fs::exists(destPath, ec)) {
        fs::remove(destPath, ec);
        if (ec) engine::Log::Error("清理失败的文件时出错: " + ec.message());
        else engine::Log::Info("已删除失败的文件: " + destPath);
    }
    return false;
}

// The arguments are taken by value because the coroutine outlives the caller's statement, and
// references could dangle after the first suspension. The callback's text is the destination path
// on success and the error message on failure.
engine::Coroutine FileTransfer::DownloadFileAsync(std::string sourceUrl, std::string destPath,
                                                  std::function<void(bool, const std::string&)> callback) {
    engine::Log::Info("开始下载文件: " + sourceUrl);
    std::error_code ec;
    if (fs::exists(destPath, ec)) {
        engine::Log::Info("⏩ 文件已存在，跳过: " + destPath);
        if (callback) callback(true, destPath);
        co_return;
    }
    TransferGuard guard{engine::net::DefaultHttpClient().Start(GetRequest(sourceUrl))};
    // The lambda below holds its own share of the transfer, so the polled object stays alive as
    // long as the awaitable does.
    std::shared_ptr<engine::net::HttpTransfer> transfer = guard.transfer;
    // A named awaitable: GCC 12 mishandles a temporary holding a lambda inside co_await.
    engine::WaitUntil finished{[transfer] { return transfer->Done(); }};
    co_await std::move(finished);
    engine::net::HttpResult result = transfer->TakeResult();
    if (!result.ok) {
        std::string text = "❌ 下载文件失败: " + result.error;
        engine::Log::Error(text);
        if (callback) callback(false, text);
        co_return;
    }
    std::string error;
    if (!WriteAtomically(destPath, result.body, error)) {
        engine::Log::Error("❌ 写入文件失败: " + error);
        if (callback) callback(false, error);
        co_return;
    }
    engine::Log::Info("✅ 文件成功下载到: " + destPath);
    if (callback) callback(true, destPath);
}

// Checks the path twice, first as text and then with links resolved, and returns the joined path
// or nothing.
std::optional<std::string> FileTransfer::ResolveInside(const std::string& directory, const std::string& relativePath) {
    std::string cleaned = relativePath;
    // Makes a backslash count as a separator on every platform, so "..\x" is recognised as a step
    // upwards.
    std::replace(cleaned.begin(), cleaned.end(), '\\', '/');
    fs::path rel(cleaned);
    // Joining a rooted path would replace the base directory instead of extending it.
    if (cleaned.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
    fs::path base = fs::path(directory).lexically_normal();
    // With base /data/assets, "maps/../a.png" becomes /data/assets/a.png and passes, while
    // "maps/../../x" becomes /data/x, relative "../x", and is refused.
    fs::path joined = (base / rel).lexically_normal();
    fs::path inside = joined.lexically_relative(base);
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    // A link inside the directory must not lead out of it either.
    std::error_code ec;
    // weakly_canonical resolves the part that exists and only normalises the rest, so the target
    // needn't exist yet. If maps links to /other, maps/a.png resolves to /other/a.png and is
    // refused.
    fs::path realBase = fs::weakly_canonical(base, ec);
    fs::path realJoined = ec ? fs::path() : fs::weakly_canonical(joined, ec);
    if (ec) return std::nullopt;
    fs::path realInside = realJoined.lexically_relative(realBase);
    if (realInside.empty() || *realInside.begin() == "..") return std::nullopt;
    // The joined path is returned with its links unresolved, not the canonical one used for the
    // check.
    return joined.string();
}

void FileTransfer::SetStreamingAssetsPath(std::string path) { S().streamingAssetsPath = std::move(path); }

std::string FileTransfer::StreamingAssetsPath() {
    const std::string& set = S().streamingAssetsPath;
    // Setting an empty path therefore switches back to the packed asset directory.
    return set.empty() ? engine::Resources::AssetDirectory() : set;
}

void FileTransfer::SetDownloadTimeoutSeconds(int seconds) { S().downloadTimeoutSeconds = seconds; }
int FileTransfer::DownloadTimeoutSeconds() { return S().downloadTimeoutSeconds; }

std::string FileTransfer::GetStreamingAssetsURL(const std::string& relativePath) {
    std::optional<std::string> path = ResolveInside(StreamingAssetsPath(), relativePath);
    if (!path) {
        engine::Log::Error("GetStreamingAssetsURL: path leaves the shipped files: " + relativePath);
        // An empty string tells the caller that the path was refused.
        return "";
    }
    std::string url = "file://" + *path;
    std::replace(url.begin(), url.end(), '\\', '/');
    return url;
}

}  // namespace TarrowmillGame::Tools
