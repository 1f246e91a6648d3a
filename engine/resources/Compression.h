#pragma once
// Packed assets stored compressed with Zstandard (Debian libzstd): the art atlases are mostly
// flat colour and empty space, 30 MB of pixels that pack into well under 1 MB and unpack in a
// few milliseconds, less than reading them raw from disk. A build without the library (the
// browser's) packs and reads raw bytes only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Compression {
public:
    // Whether this build can pack and unpack.
    static bool Available();
    // The bytes packed at `level` (1 fast .. 19 smallest); nothing without the library.
    static std::optional<std::string> Pack(std::string_view bytes, int level);
    // Unpacks into exactly `size` bytes at `out`; false when the data is damaged, holds another
    // size, or the build cannot unpack.
    static bool UnpackInto(std::string_view packed, std::uint8_t* out, std::size_t size);
};

}  // namespace engine
