#pragma once
// MD5 of a file's content, read in pieces.
#include <optional>
#include <string>

namespace TarrowmillGame::Tools {

class FileMD5Calculator {
public:
    // 32 lowercase hexadecimal digits; nothing (and an error line) when the file is missing or
    // cannot be read.
    static std::optional<std::string> CalculateFileMD5(const std::string& filePath);
};

}  // namespace TarrowmillGame::Tools
