/*
 * Computes a file's MD5 by feeding it to an incremental hasher in 64 KiB blocks, so memory use
 * doesn't grow with the file.
 */
#include "game/tools/FileMD5Calculator.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/crypto/Md5Hasher.h"

namespace TarrowmillGame::Tools {

std::optional<std::string> FileMD5Calculator::CalculateFileMD5(const std::string& filePath) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(filePath, ec)) {
        engine::Log::Error("文件不存在: " + filePath);
        return std::nullopt;
    }
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        engine::Log::Error(std::string("计算MD5时出错: ") + std::strerror(errno));
        return std::nullopt;
    }
    engine::crypto::Md5Hasher hasher;
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        std::streamsize got = in.gcount();
        // The last read usually comes up short and fails the stream, yet its bytes still belong to
        // the hash, so the byte count decides.
        if (got > 0 && !hasher.Update(std::string_view(buffer, static_cast<std::size_t>(got)))) break;
    }
    // Ending the loop at end of file is normal; only bad() signals a read error.
    if (in.bad()) {
        engine::Log::Error("计算MD5时出错: read failed");
        return std::nullopt;
    }
    std::optional<std::string> digest = hasher.FinishHex();
    if (!digest) engine::Log::Error("计算MD5时出错: digest failed");
    return digest;
}

}  // namespace TarrowmillGame::Tools
